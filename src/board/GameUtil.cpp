#include "src/board/GameUtil.h"

#include <cmath>
#include <cstdint>

namespace Core::Game {

Engine::Vector2 GameUtil::CellToWorldPos(Cell cell) {
    return {static_cast<float>(cell.X - cell.Y), static_cast<float>(cell.X + cell.Y) * 0.5f};
}

Engine::Vector2 GameUtil::WorldPosToCell(Engine::Vector3 position) {
    return {std::trunc(position.x), std::trunc(position.y)};
}

int GameUtil::GetAllScoreFromValue(int value) {
    // Wide arithmetic so that a huge value wraps like 32-bit integers do instead of overflowing.
    std::int64_t sum = 0;
    std::int64_t a = 2;
    while (value > 2) {
        value >>= 1;
        sum += a * value;
        a *= 2;
    }
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(sum)));
}

}  // namespace Core::Game
