/*
 * Maps cells to world positions and works out scores that stay within int.
 */
#include "src/board/GameUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Core::Game {

Engine::Vector2 GameUtil::CellToWorldPos(Cell cell) {
    return {static_cast<float>(cell.X - cell.Y), static_cast<float>(cell.X + cell.Y) * 0.5f};
}

Engine::Vector2 GameUtil::WorldPosToCell(Engine::Vector3 position) {
    return {std::trunc(position.x), std::trunc(position.y)};
}

int GameUtil::GetAllScoreFromValue(int value) {
    // For 8 the rounds add 2 * 4 and 4 * 2, giving 16; a value of 2 or less skips the loop and
    // gives 0.
    std::int64_t sum = 0;
    std::int64_t a = 2;
    while (value > 2) {
        value >>= 1;
        sum += a * value;
        a *= 2;
    }
    return ClampScore(sum);
}

int GameUtil::ClampScore(std::int64_t score) {
    return static_cast<int>(
        std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Core::Game
