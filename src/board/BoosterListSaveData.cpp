/*
 * Compares and hashes the booster stock by the contents of its list rather than by the shared
 * pointer, with a missing list hashing to 0.
 */
#include "src/board/BoosterListSaveData.h"

#include "src/extensions/ComparisonHelper.h"

namespace Core::Game::Boosters {

using Modules::CommonExtensions::ComparisonHelper;

bool BoosterListSaveData::operator==(const BoosterListSaveData& other) const {
    return ComparisonHelper::SafeSequenceEqual(Boosters, other.Boosters);
}

int BoosterListSaveData::GetHashCode() const {
    return Boosters ? ComparisonHelper::ToHashCode(*Boosters) : 0;
}

}  // namespace Core::Game::Boosters
