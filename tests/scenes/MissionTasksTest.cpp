#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionPlay.h"
#include "src/board/CleanableGroundTile.h"
#include "src/board/GameGrid.h"
#include "src/board/TotalScoreHolder.h"
#include "src/modes/BuildValueTask.h"

namespace Scenes::Testing {
namespace {

using D = Core::Game::GameSwipeDirection;
using Core::Game::GameUnitAttribute;

class MissionTasks : public MissionPlay {};

// Three pairs of 32 make three 64s in one swipe: all three go, each with its own flight, though two were asked for;
// the preset 64 counts as spawned and stays, even when it moves.
TEST_F(MissionTasks, ABuildGoalTakesEveryUnitOfItsValueMadeInTheTurn) {
    auto setting = Board(4, {Unit(32, 0, 0), Unit(32, 1, 0), Unit(32, 0, 1), Unit(32, 1, 1), Unit(32, 0, 2),
                             Unit(32, 1, 2), Unit(64, 3, 3)});
    setting->Tasks = {{TaskType::Build, 64, 2}};
    setting->LimitationsData = {{LimitationType::Steps, 10}};
    Play(setting);
    EXPECT_EQ(IconText(0, "BuildValue").text, "- 64");
    EXPECT_EQ(IconText(0, "CurrentValue").text, "x2");
    road.Play(D::Left);
    auto* build = dynamic_cast<Core::Game::Mission::ConcreteTasks::BuildValueTask*>(Controller().Missions()[0].get());
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->CompleteCount(), 3);
    EXPECT_TRUE(build->IsFinished());
    EXPECT_EQ(road.Units(), (std::vector<std::string>{"64@0,3"}));
    Seconds(1.5f);
    EXPECT_EQ(IconText(0, "CurrentValue").text, "x-1") << "the icon counts each flight as it lands";
}

TEST_F(MissionTasks, AScoreGoalIsDecidedWhenTheScoreReachesIt) {
    auto setting = MergeOnce({{LimitationType::Steps, 10}});
    setting->Tasks = {{TaskType::Score, 4, 1}};
    Play(setting);
    EXPECT_EQ(IconText(0, "TotalValue").text, "- 4/");
    road.Play(D::Up);
    EXPECT_FALSE(Controller().IsFinishedMission()) << "nothing merged, no score";
    road.Play(D::Left);
    EXPECT_GE(road.Scene<Core::Game::TotalScoreHolder>().TotalScore, 4);
    EXPECT_TRUE(Controller().IsFinishedMission());
    EXPECT_EQ(IconText(0, "CurrentValue").text, std::to_string(road.Scene<Core::Game::TotalScoreHolder>().TotalScore));
}

// The counting goals count the live board at each turn: a board without any is won at the first turn, also one in
// which nothing moved; one with some shows how many are left.
TEST_F(MissionTasks, ACountingGoalCountsTheBoardAtEachTurn) {
    const struct {
        TaskType type;
        GameUnitAttribute flag;
    } cases[] = {{TaskType::ClearBroken, GameUnitAttribute::IsCleanable},
                 {TaskType::CollectBalloon, GameUnitAttribute::IsBalloon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto none = Board(4, {Unit(2, 0, 0)});
        none->Tasks = {{c.type, 5, 1}};
        none->LimitationsData = {{LimitationType::Steps, 10}};
        Play(none);
        EXPECT_EQ(IconText(0, "CurrentValue").text, "-0");
        EXPECT_FALSE(Controller().IsFinishedMission()) << "no turn yet";
        road.Play(D::Left);
        EXPECT_TRUE(Controller().IsFinishedMission()) << "a turn that moved nothing";

        GameUnitData flagged = Unit(8, 3, 3);
        flagged.AddAttribute(c.flag);
        auto some = Board(4, {Unit(2, 0, 0), flagged});
        some->Tasks = {{c.type, 5, 1}};
        some->LimitationsData = {{LimitationType::Steps, 10}};
        Play(some);
        EXPECT_EQ(IconText(0, "CurrentValue").text, "-1");
        road.Play(D::Up);
        EXPECT_FALSE(Controller().IsFinishedMission());
    }
}

// A merge that lands on a cleanable tile clears it for the goal at once, whatever its stage, and damages its picture.
TEST_F(MissionTasks, AMergeOnACleanableTileClearsIt) {
    auto setting = MergeOnce({{LimitationType::Steps, 10}});
    setting->Tasks = {{TaskType::ClearTile, 1, 1}};
    for (const auto& [x, stage] : {std::pair{0, 3}, std::pair{2, 1}}) {
        Core::Game::TileData tile;
        tile.AddAttribute(Core::Game::TileAttribute::Cleanable);
        tile.x = x;
        tile.stageClean = stage;
        setting->GameConfig.CustomTiles.push_back(tile);
    }
    Play(setting);
    EXPECT_EQ(IconText(0, "CurrentValue").text, "-2");
    road.Play(D::Left);
    EXPECT_EQ(IconText(0, "CurrentValue").text, "-1") << "the 4 merged on (0, 0); (2, 0) saw no merge";
    EXPECT_FALSE(Controller().IsFinishedMission());
    EXPECT_EQ(setting->GameConfig.CustomTiles.size(), 2u) << "the definition keeps its tiles";
}

// Steps count the turns that moved something; a turn against the wall spends nothing.
TEST_F(MissionTasks, TheStepLimitCountsShiftsNotSwipes) {
    auto setting = Board(4, {Unit(2, 0, 0), Unit(4, 1, 0)});
    setting->Tasks = {{TaskType::Build, 64, 1}};
    setting->LimitationsData = {{LimitationType::Steps, 3}};
    Play(setting);
    EXPECT_EQ(IconText(1, "CurrentValue").text, "- 3");
    road.Play(D::Down);
    EXPECT_EQ(IconText(1, "CurrentValue").text, "- 3") << "nothing moved";
    road.Play(D::Up);
    EXPECT_EQ(IconText(1, "CurrentValue").text, "- 2");
    road.Play(D::Down);
    road.Play(D::Up);
    EXPECT_EQ(IconText(1, "CurrentValue").text, "- 0");
    EXPECT_TRUE(IsOpen(WindowType::MissionFailWindow));
}

// A 75 s limit reads 01:14 right after the start; it turns red at 10 s left and stays red.
TEST_F(MissionTasks, TheCountdownShowsMinutesAndSecondsAndTurnsRedAtTheEnd) {
    auto setting = MergeOnce({{LimitationType::Time, 75}});
    setting->Tasks = {{TaskType::Build, 64, 1}};
    Play(setting);
    EXPECT_EQ(IconText(1, "LeftTime").text, "01:14");
    auto& left = IconText(1, "LeftTime");
    EXPECT_NE(left.color.g, 0.0f);
    Seconds(65.5f);
    EXPECT_EQ(left.text, "00:09");
    EXPECT_EQ(left.color.g, 0.0f) << "red for the last ten seconds";
    Seconds(10.0f);
    EXPECT_EQ(left.text, "00:00");
    EXPECT_TRUE(IsOpen(WindowType::MissionFailWindow));
}

// With no goal, the first limit that runs out wins the mission.
TEST_F(MissionTasks, AMissionWithoutGoalsIsWonWhenItsLimitRunsOut) {
    auto setting = MergeOnce({{LimitationType::Time, 1}});
    setting->Tasks.clear();
    Play(setting);
    Seconds(1.2f);
    EXPECT_TRUE(Controller().IsFinishedMission());
    EXPECT_FALSE(IsOpen(WindowType::MissionFailWindow));
    Seconds(3.0f);
    EXPECT_TRUE(IsOpen(WindowType::MissionCompleteWindow));
}

}  // namespace
}  // namespace Scenes::Testing
