#pragma once

#include <cstdint>

#include "engine/core/Vector.h"
#include "src/board/Cell.h"

namespace Core::Game {

class GameUtil {
public:
    // The isometric position of a cell: (X - Y, (X + Y) / 2).
    static Engine::Vector2 CellToWorldPos(Cell cell);
    // Not the inverse of CellToWorldPos: it truncates x and y toward zero and ignores z.
    static Engine::Vector2 WorldPosToCell(Engine::Vector3 position);
    // What one unit of this value adds to the board's worth: 2^k is worth (k - 1) * 2^k.
    static int GetAllScoreFromValue(int value);
    // Every score sum and product is worked out wide and lands here: held at the ends of int, never wrapped.
    static int ClampScore(std::int64_t score);
};

}  // namespace Core::Game
