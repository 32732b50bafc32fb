/*
 * Defines the bit flags a unit can combine, and the specialisation that marks them as a flag enum.
 */
#pragma once

#include "src/board/FlagEnum.h"

namespace Core::Game {

enum class GameUnitAttribute : int {
    None = 0,
    FromSpawn = 1,
    IsMerged = 2,
    IsChained = 4,
    IsCleanable = 8,
    IsStuck = 16,
    IsBalloon = 32,
    IsSingle = 64,
};

template <>
struct IsFlagEnum<GameUnitAttribute> : std::true_type {};

}  // namespace Core::Game
