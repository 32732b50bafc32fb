/*
 * Pins down how cells hash, compare, recognise neighbours and convert to and from world
 * coordinates.
 */
#include <gtest/gtest.h>

#include "src/board/Cell.h"
#include "src/board/GameUtil.h"

namespace Core::Game {
namespace {

TEST(Cell, HashesAndComparesByValue) {
    EXPECT_EQ(Cell(3, 5).GetHashCode(), (3 * 397) ^ 5);
    // The XOR is done on unsigned bits and cast back to signed: -397 XOR 2 gives -399.
    EXPECT_EQ(Cell(-1, 2).GetHashCode(), static_cast<std::int32_t>(static_cast<std::uint32_t>(-397) ^ 2u));
    EXPECT_TRUE(Cell(1, 2).Equals(Cell(1, 1) + Cell(0, 1)));
    EXPECT_FALSE(Cell(1, 2).Equals(Cell(2, 1)));

    // Only meant for two cells on one line: the other coordinate is not looked at.
    const std::tuple<Cell, Cell, bool> neighbours[] = {
        {{2, 2}, {3, 2}, true},  {{2, 2}, {2, 1}, true}, {{2, 2}, {4, 2}, false},
        {{2, 2}, {2, 2}, false}, {{2, 2}, {3, 7}, true},
    };
    for (const auto& [a, b, expected] : neighbours) EXPECT_EQ(a.IsNeighbor(b), expected) << b.X << "," << b.Y;
}

TEST(Cell, ProjectsOntoTheIsometricWorld) {
    // The expected points fit x = X - Y and y = (X + Y) / 2: cell {2, 1} lands on 1 and 1.5.
    EXPECT_EQ(GameUtil::CellToWorldPos({0, 0}), (Engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(GameUtil::CellToWorldPos({3, 0}), (Engine::Vector2{3.0f, 1.5f}));
    EXPECT_EQ(GameUtil::CellToWorldPos({0, 3}), (Engine::Vector2{-3.0f, 1.5f}));
    EXPECT_EQ(GameUtil::CellToWorldPos({2, 1}), (Engine::Vector2{1.0f, 1.5f}));
    // Not an inverse: it only truncates toward zero.
    EXPECT_EQ(GameUtil::WorldPosToCell({1.0f, 1.5f, 9.0f}), (Engine::Vector2{1.0f, 1.0f}));
    // -2.7 becomes -2, where rounding down would give -3.
    EXPECT_EQ(GameUtil::WorldPosToCell({-2.7f, 0.9f, 0.0f}), (Engine::Vector2{-2.0f, 0.0f}));
}

}  // namespace
}  // namespace Core::Game
