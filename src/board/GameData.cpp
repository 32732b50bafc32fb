#include "src/board/GameData.h"

#include "src/extensions/ComparisonHelper.h"

namespace Core::Game {

// Unit by unit, ids included; no board and an empty board are different records.
bool GameData::Equals(const GameData& other) const {
    if (!DataUnits || !other.DataUnits) return !DataUnits && !other.DataUnits;
    return Modules::CommonExtensions::ComparisonHelper::SafeSequenceEqual(*DataUnits, *other.DataUnits);
}

}  // namespace Core::Game
