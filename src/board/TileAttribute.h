/*
 * Tile flags combined as bits, so a new member needs its own power of two.
 */
#pragma once

#include "src/board/FlagEnum.h"

namespace Core::Game {

enum class TileAttribute : int { None = 0, Cleanable = 1 };

template <>
struct IsFlagEnum<TileAttribute> : std::true_type {};

}  // namespace Core::Game
