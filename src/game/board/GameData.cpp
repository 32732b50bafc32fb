/*
 * Compares two saved boards unit by unit, so list order counts.
 */
#include "src/game/board/GameData.h"

namespace Core::Game {

bool GameData::Equals(const GameData& other) const {
    // A missing list equals only another missing list, not an empty one.
    if (!DataUnits || !other.DataUnits) return !DataUnits && !other.DataUnits;
    return *DataUnits == *other.DataUnits;
}

}  // namespace Core::Game
