/*
 * Compares and hashes the saved progress by its two fields, the mission list and the board.
 */
#include "src/modes/MissionsProgressSaveData.h"

#include <cstdint>

#include "src/extensions/ComparisonHelper.h"

namespace Core::Game::Mission {

using Modules::CommonExtensions::ComparisonHelper;

bool MissionsProgressSaveData::operator==(const MissionsProgressSaveData& other) const {
    return ComparisonHelper::SafeSequenceEqual(missionsData, other.missionsData) && gameData == other.gameData;
}

int MissionsProgressSaveData::GetHashCode() const {
    // Unsigned, because the product may overflow: that wraps here but would be undefined for int.
    // Multiplication binds before ^, so the units bit goes in last.
    const auto hash = static_cast<std::uint32_t>(ComparisonHelper::ToHashCode(missionsData));
    return static_cast<int>(hash * 397u ^ (gameData.HasUnits() ? 1u : 0u));
}

}  // namespace Core::Game::Mission
