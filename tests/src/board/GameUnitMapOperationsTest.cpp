/*
 * Exercises board operations other than swipes, with undo as the common thread. A swipe, a raise
 * and a shuffle each store the board before changing it; placing and spawning do not, so Undo goes
 * back past them. Order() lists units by slot, which shows how freed slots are reused, while At()
 * shows one cell.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "tests/src/board/BoardFixture.h"

namespace Core::Game {
namespace {

using Testing::Board;
using Testing::MakeSetting;

TEST(GameUnitMap, UndoBringsBackTheBoardBeforeTheLastSwipeEveryTime) {
    Board board(MakeSetting(4, 1));
    board.map->Undo();  // no snapshot yet
    board.Place({"2 4 . 4"});
    board.map->Undo();
    EXPECT_EQ(board.Order(), (std::vector<std::string>{"2@0,0", "4@1,0", "4@3,0"}));

    GameUnitData before;
    board.map->GetUnitByCell({0, 0}, before);
    bool anyShift = false, anyMerge = false;
    // The 4 from (1, 0) merges into the one at (3, 0) and frees the middle slot, the 2 slides to
    // (2, 0), and the unit spawned next takes that slot.
    board.map->ShiftUnits(GameSwipeDirection::Right, anyShift, anyMerge);
    board.Settle();
    board.map->Spawn(2, {0, 0}, true);
    EXPECT_EQ(board.Order(), (std::vector<std::string>{"2@2,0", "2@0,0", "8@3,0"}));

    // The second round shows that Undo keeps its snapshot.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        board.map->Undo();
        // Restored into the freed slots, so in the reverse of the earlier order.
        EXPECT_EQ(board.Order(), (std::vector<std::string>{"4@3,0", "4@1,0", "2@0,0"}));
        GameUnitData after;
        board.map->GetUnitByCell({0, 0}, after);
        EXPECT_EQ(after, before) << "flags, stage and id as they were";
        EXPECT_EQ(board.views.UnitViews().size(), 3u);
        EXPECT_TRUE(board.views.IsReady());
    }
}

TEST(GameUnitMap, IncreaseRaisesOnlyUnitsBelowTheHighestValue) {
    Board board(MakeSetting(3, 1, 64));
    board.Place({"8c 32 4"});
    EXPECT_FALSE(board.map->IncreaseBuildValue({1, 0})) << "the highest value";
    EXPECT_FALSE(board.map->IncreaseBuildValue({2, 1})) << "no unit";
    EXPECT_EQ(board.Order(), (std::vector<std::string>{"8@0,0", "32@1,0", "4@2,0"}));

    EXPECT_TRUE(board.map->IncreaseBuildValue({0, 0}));
    EXPECT_EQ(board.At({0, 0}), "16") << "a plain unit, the chain is gone";
    EXPECT_EQ(board.Order(), (std::vector<std::string>{"16@0,0", "32@1,0", "4@2,0"}));

    Board capped(MakeSetting(2, 1, 8));
    capped.Place({"8 16"});
    // 16 is the highest value here, so it is the limit of 8 that refuses.
    EXPECT_FALSE(capped.map->IncreaseBuildValue({0, 0})) << "the board's maximum value";

    // A refused increase still replaces the undo snapshot.
    board.map->Undo();
    // This is the first board again: its raise from 8 to 16 is taken back, chain included.
    EXPECT_EQ(board.At({0, 0}), "8c");
}

TEST(GameUnitMap, ShufflePutsBackMovableUnitsAsPlainOnes) {
    Engine::Random::Seed(3);
    for (int round = 0; round < 20; ++round) {
        Board board(MakeSetting(3, 3));
        // Rows run from the top, so 4c is at (0, 2) and 0 at (0, 0); these two stay put, while the
        // 2 and the 8s may move.
        board.Place({"4c . 2", ". 8s .", "0 . ."});
        board.map->RandomPlacing();
        EXPECT_EQ(board.At({0, 2}), "4c");
        EXPECT_EQ(board.At({0, 0}), "0");
        EXPECT_EQ(board.map->Units().Count(), 4u);
        std::multiset<std::string> rest;
        board.map->Units().ForEach([&](const Cell& cell, const GameUnitData& unit) {
            EXPECT_EQ(cell, unit.GetCell());
            if (!cell.Equals({0, 2}) && !cell.Equals({0, 0})) rest.insert(Testing::FormatUnit(unit));
        });
        EXPECT_EQ(rest, (std::multiset<std::string>{"2", "8"}));
        board.map->Undo();
        EXPECT_EQ(board.At({1, 1}), "8s");
    }
}

TEST(GameUnitMap, RemoveByValueTakesTheFirstMatchInMapOrder) {
    Board board(MakeSetting(3, 1));
    board.map->Spawn(4, {2, 0}, false);
    board.map->Spawn(2, {1, 0}, false);
    board.map->Spawn(4, {0, 0}, false);
    // The 4 at (2, 0) was spawned first and goes, though (0, 0) comes first by position.
    board.map->RemoveByValue(4);
    EXPECT_EQ(board.Order(), (std::vector<std::string>{"2@1,0", "4@0,0"}));
    board.map->RemoveByValue(16);
    EXPECT_EQ(board.map->Units().Count(), 2u);
}

}  // namespace
}  // namespace Core::Game
