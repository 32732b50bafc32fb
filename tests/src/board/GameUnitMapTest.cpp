/*
 * Plays swipes on small boards written as text, a number for the value and letters for flags, and
 * reads the result back the same way. ShiftUnits changes the map data at once, while the effect of
 * a merge on its neighbours waits until the view lands, which Settle brings about. Tests of
 * cleaning must therefore settle before they look for changed stages. Map order is checked apart
 * from positions, because a removal frees a slot that the next spawn fills.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/board/GameUtil.h"
#include "tests/src/board/BoardFixture.h"

namespace Core::Game {
namespace {

using Testing::Board;
using Testing::MakeSetting;

std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// Position i of a line of four, counted so that the swipe goes from 0 towards 3, as a cell of a board of that
// direction.
Cell LineCell(GameSwipeDirection direction, int i) {
    // Right and Up raise a coordinate, so i is used directly; Left and Down lower it, so i is
    // mirrored. Swiping Left, position 0 is cell (3, 0) and position 3 is (0, 0), the target edge.
    switch (direction) {
        case GameSwipeDirection::Right:
            return {i, 0};
        case GameSwipeDirection::Left:
            return {3 - i, 0};
        case GameSwipeDirection::Up:
            return {0, i};
        case GameSwipeDirection::Down:
            return {0, 3 - i};
    }
    return {};
}

struct LineCase {
    const char* before;
    const char* after;
    bool anyShift;
    bool anyMerge;
    // About a million, above all values in the lines, so the limit plays a part just where a case
    // sets its own.
    int maxScore = 1 << 20;
};

TEST(GameUnitMap, ShiftsOneLineTheSameWayInAllFourDirections) {
    // Merging starts at the target edge and a merged unit takes no second partner: 2 2 2 2 gives
    // two 4s, not an 8. The limit stops values equal to it, not above it: 8s stay apart at 8,
    // while two 1024s merge at 1000. A c or k unit stays put but can receive an equal one; an S
    // unit refuses to receive, yet may travel and merge itself. Two zeros merge after a journey
    // but not when already side by side. A merge sets both result flags.
    const LineCase cases[] = {
        {"2 2 2 .", ". . 2 4m", true, true},
        {"2 2 2 2", ". . 4m 4m", true, true},
        {"4 . 4 8", ". . 8m 8", true, true},
        {"2 4 8 16", "2 4 8 16", false, false},
        {"1024 . . 1024", ". . . 2048m", true, true, 1000},
        {"8 8 . .", ". . 8 8", true, false, 8},
        {". . 8 8", ". . 8 8", false, false, 8},
        {"2 . . 2c", ". . . 4m", true, true},
        {"2 . . 2s", ". . . 4m", true, true},
        {"2 . . 2k3", ". . . 4m", true, true},
        {"2c . 4 .", "2c . . 4", true, false},
        {"2s 2k1 . .", "2s 2k1 . .", false, false},
        {"2b . . 2", ". . . 4m", true, true},
        {"2 . . 2S", ". . 2 2S", true, false},
        {"2S . . 2", ". . . 4m", true, true},
        // A single next door refuses the merge: the unit stays and it is not a move.
        {". . 2 2S", ". . 2 2S", false, false},
        {"0 . . 0", ". . . 0m", true, true},
        {". . 0 0", ". . 0 0", false, false},
        {"4 4m . .", ". . . 8m", true, true},  // the mark of the last swipe is gone
    };
    for (const auto direction :
         {GameSwipeDirection::Right, GameSwipeDirection::Left, GameSwipeDirection::Up, GameSwipeDirection::Down}) {
        for (const LineCase& line : cases) {
            SCOPED_TRACE(std::string(ToString(direction)) + ": " + line.before);
            const bool vertical = direction == GameSwipeDirection::Up || direction == GameSwipeDirection::Down;
            Board board(MakeSetting(vertical ? 1 : 4, vertical ? 4 : 1, line.maxScore));
            const auto before = Tokens(line.before);
            for (int i = 0; i < 4; ++i)
                if (before[i] != ".") board.map->Spawn(Testing::ParseUnit(before[i], LineCell(direction, i)), false);

            bool anyShift = false;
            bool anyMerge = false;
            board.map->ShiftUnits(direction, anyShift, anyMerge);

            std::string after;
            for (int i = 0; i < 4; ++i) after += (i ? " " : "") + board.At(LineCell(direction, i));
            EXPECT_EQ(after, line.after);
            EXPECT_EQ(anyShift, line.anyShift);
            EXPECT_EQ(anyMerge, line.anyMerge);
        }
    }
}

TEST(GameUnitMap, LinesAlongTheTargetEdgeOfAThinBoardAreNeverVisited) {
    Board flat(MakeSetting(3, 1));
    // At a height of 1 each unit already sits on the edge for both Up and Down.
    flat.Place({"2 . 2"});
    bool anyShift = false, anyMerge = false;
    flat.map->ShiftUnits(GameSwipeDirection::Up, anyShift, anyMerge);
    flat.map->ShiftUnits(GameSwipeDirection::Down, anyShift, anyMerge);
    EXPECT_FALSE(anyShift);
    EXPECT_EQ(flat.Order(), (std::vector<std::string>{"2@0,0", "2@2,0"}));
}

TEST(GameUnitMap, KeepsMapOrderThroughRemovalsMovesAndMerges) {
    Board board(MakeSetting(4, 4));
    board.map->Spawn(2, {0, 0}, false);  // A
    board.map->Spawn(4, {1, 1}, false);  // B
    board.map->Spawn(2, {3, 0}, false);  // C
    board.map->Remove({1, 1}, true);
    board.map->Spawn(8, {2, 2}, false);  // D takes B's slot
    EXPECT_EQ(board.Order(), (std::vector<std::string>{"2@0,0", "8@2,2", "2@3,0"}));

    bool anyShift = false, anyMerge = false;
    board.map->ShiftUnits(GameSwipeDirection::Left, anyShift, anyMerge);  // C merges into A; D moves
    // The unit merged into keeps its slot, and so does one that moves.
    EXPECT_EQ(board.Order(), (std::vector<std::string>{"4@0,0", "8@0,2"}));
    board.map->Spawn(16, {3, 3}, false);  // takes C's freed slot, the last one freed
    EXPECT_EQ(board.Order(), (std::vector<std::string>{"4@0,0", "8@0,2", "16@3,3"}));
}

TEST(GameUnitMap, MergesLandingBesideCleanableUnitsStepThemDown) {
    Board board(MakeSetting(4, 3));
    board.Place({
        ". 2k2 . 2k0",
        "2 . 2 .",
        ". 4k1 . 8",
    });
    bool anyShift = false, anyMerge = false;
    board.map->ShiftUnits(GameSwipeDirection::Left, anyShift, anyMerge);
    // Nothing is cleaned before the merge lands.
    EXPECT_EQ(board.At({1, 2}), "2k2");
    EXPECT_FALSE(board.views.IsReady());
    board.Settle();
    EXPECT_TRUE(board.views.IsReady());
    EXPECT_EQ(board.At({0, 1}), "4m");
    EXPECT_EQ(board.At({1, 2}), "2k2") << "on a diagonal of the merge";
    EXPECT_EQ(board.At({1, 0}), "4k1");
    EXPECT_EQ(board.views.GetGameUnitView({0, 1}).Data().Score, 4);

    board.map->Spawn(4, {1, 1}, false);
    bool shift2 = false, merge2 = false;
    board.map->ShiftUnits(GameSwipeDirection::Right, shift2, merge2);  // the 4s meet at (3, 1)
    board.Settle();
    EXPECT_EQ(board.At({3, 1}), "8m");
    EXPECT_EQ(board.At({3, 2}), ".") << "stage 0 is removed";
    EXPECT_EQ(board.At({3, 0}), "8");
}

TEST(GameUnitMap, TwoMergesBesideOneCleanableUnitStepItTwice) {
    Board board(MakeSetting(3, 3));
    board.Place({
        "2 . 2",
        ". . 8k2",
        "2 . 2",
    });
    bool anyShift = false, anyMerge = false;
    // Both pairs merge in the right column, at (2, 2) and (2, 0), directly above and below the
    // 8k2. Each landing takes one stage, 2 to 1 to 0, and at 0 the unit is still there.
    board.map->ShiftUnits(GameSwipeDirection::Right, anyShift, anyMerge);
    board.Settle();
    EXPECT_EQ(board.At({2, 1}), "8k0");
    EXPECT_EQ(board.views.GetGameUnitView({2, 1}).Data().StageClean, 0);
}

TEST(GameUnitMap, CleanableNeighbourWithoutViewStopsTheCheck) {
    Board board(MakeSetting(3, 1));
    board.map->Add(Testing::ParseUnit("2k1", {2, 0}));  // data only, no view
    board.map->Spawn(2, {1, 0}, false);
    // Raised by hand in place of a landing merge. The neighbour's missing view makes it throw, and
    // the stage is still 1 afterwards.
    EXPECT_THROW(board.views.MultipleView.Raise(Cell{1, 0}), std::runtime_error);
    EXPECT_EQ(board.At({2, 0}), "2k1");
}

TEST(GameUnitMap, CanShiftFindsEmptyCellsAndEqualNeighboursOnly) {
    struct Case {
        std::vector<std::string> rows;
        bool expected;
    };
    const Case cases[] = {
        {{"2 4", "4 2"}, false}, {{"2 4", "4 ."}, true},  {{"2 2", "4 8"}, true},  {{"2c 2c", "4 8"}, true},
        {{"2 4", "2S 8"}, true}, {{"0 4", "0 8"}, false}, {{"8 4", "8 2"}, false},  // 8 is the maximum here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows[0] + " / " + c.rows[1]);
        Board board(MakeSetting(2, 2, 8));
        board.Place(c.rows);
        // Values are compared, not flags: two chained 2s count as a possible move, and so does a 2
        // beside a 2S. Equal zeros and equal units at the limit of 8 do not, nor do equal values
        // on a diagonal, as in 2 4 over 4 2.
        EXPECT_EQ(board.map->CanShift(), c.expected);
    }
}

TEST(GameUnitMap, TotalScoreLeavesOutSpawnedUnits) {
    Board board(MakeSetting(4, 1));
    board.Place({"2f 4f 8 4m"});
    // The 8 brings 16 and the merged 4 brings 4; counting the spawned 4 as well would make it 24.
    EXPECT_EQ(board.map->GetTotalScore(), 20);

    // For a power of two the result is value times (log2 of value, less 1), the sum of the merges
    // that build it from 2s: an 8 takes one merge to 8 and two to 4, so 16. Zero and below give 0.
    const std::pair<int, int> worth[] = {{2, 0}, {3, 2}, {4, 4}, {8, 16}, {16, 48}, {2048, 20480}, {0, 0}, {-4, 0}};
    for (const auto& [value, expected] : worth) EXPECT_EQ(GameUtil::GetAllScoreFromValue(value), expected) << value;
}

TEST(GameUnitMap, RandomFreeCellIsAnEmptyCellAndNoneOnAFullBoard) {
    Engine::Random::Seed(7);
    Board board(MakeSetting(2, 2));
    board.Place({"2 .", "4 8"});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(board.map->GetRandomFreeCell(), std::optional<Cell>(Cell{1, 1}));
    board.map->Spawn(16, {1, 1}, false);
    EXPECT_EQ(board.map->GetRandomFreeCell(), std::nullopt);

    Board wide(MakeSetting(3, 3));
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 200; ++i) {
        const Cell cell = *wide.map->GetRandomFreeCell();
        seen.insert({cell.X, cell.Y});
    }
    // With a fixed seed the 200 draws repeat from run to run, enough to hit each of the nine
    // cells.
    EXPECT_EQ(seen.size(), 9u);
}

TEST(GameUnitMap, RefusesASecondUnitOnOneCellAndBadDirections) {
    Board board(MakeSetting(2, 2));
    board.map->Spawn(2, {0, 0}, false);
    EXPECT_THROW(board.map->Spawn(4, {0, 0}, false), std::invalid_argument);
    // The refused spawn leaves no trace: neither the map nor the views gain a unit.
    EXPECT_EQ(board.Order(), (std::vector<std::string>{"2@0,0"}));
    EXPECT_EQ(board.views.UnitViews().size(), 1u);

    try {
        // 4 and -1 lie outside the four directions; the message for 4 has to contain the number.
        GameUnitMap::GetDirectionCell(static_cast<GameSwipeDirection>(4));
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("direction"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find('4'), std::string::npos);
    }
    EXPECT_THROW(GameUnitMap::GetInverseDirection(static_cast<GameSwipeDirection>(-1)), std::out_of_range);
}

TEST(GameUnitMap, SpawnMarksStartUnitsAndKeepsTheirFlags) {
    Board board(MakeSetting(2, 2));
    board.map->Spawn(Testing::ParseUnit("4k2", {1, 0}), true);
    board.map->Spawn(2, {0, 0}, false);
    // The start flag is added to the k2 the unit came with.
    EXPECT_EQ(board.At({1, 0}), "4k2f");
    EXPECT_EQ(board.At({0, 0}), "2");
    GameUnitData a, b;
    board.map->GetUnitByCell({0, 0}, a);
    EXPECT_FALSE(a.Id().IsEmpty());
    EXPECT_FALSE(board.map->GetUnitByCell({1, 1}, b));
    EXPECT_EQ(b, GameUnitData{});
}

}  // namespace
}  // namespace Core::Game
