/*
 * Plays missions in the mission scene and checks what a win, a failure or a broken definition
 * leaves behind: windows, saved stars, progress reports and the stopwatch. A case hands a setting
 * to Play, then moves the run on with swipes or with Seconds. A swipe settles goals and step
 * limits within its turn, while countdowns and the complete window need time to pass, so the order
 * of swipes and waits matters. The last test builds its own GameRoad for the very first entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MissionPlay.h"
#include "engine/core/Time.h"
#include "engine/platform/Localization.h"
#include "src/board/GameLoader.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameSwipeController.h"
#include "src/frame/BaseWindow.h"
#include "src/frame/IWindowHandler.h"
#include "src/frame/SceneProvider.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionDataHolder.h"
#include "src/modes/MissionGameController.h"
#include "src/modes/MissionSettingsHolder.h"

namespace Scenes::Testing {
namespace {

using D = Core::Game::GameSwipeDirection;
using Core::WindowSystem::WindowType;
using namespace Core::Game;
using namespace Core::Game::Mission;

// The win is settled inside the winning turn: the mission is finished, swipes are off and the
// stars are saved before any time passes. The window alone is late, still closed after the swipe
// and open 2.9 s on.
TEST_F(MissionPlay, AMergeIntoTheGoalWinsAndTheCompleteWindowComesAfterTheFireworks) {
    Play(MergeOnce({{LimitationType::Steps, 10}}));
    EXPECT_EQ(road.Scene<MissionPanelView>().numberMissionText->text, "Mission -1") << "a mission not in the list";
    EXPECT_EQ(road.Play(D::Left), GameRoad::TurnEnd::Step);
    EXPECT_TRUE(Controller().IsFinishedMission());
    EXPECT_FALSE(road.Scene<GameSwipeController>().EnableSwipe) << "a won board takes no more swipes";
    EXPECT_EQ(SavedStars(), 3) << "a win on the first shift leaves 10 of 10";
    EXPECT_EQ(road.Units(), (std::vector<std::string>{"16@0,3"})) << "the built 4 was taken to the goal";
    EXPECT_FALSE(IsOpen(WindowType::MissionCompleteWindow));
    Seconds(2.9f);
    EXPECT_TRUE(IsOpen(WindowType::MissionCompleteWindow));
    EXPECT_FALSE(IsOpen(WindowType::MissionFailWindow));
    const auto progress = Progression();
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0].status, Engine::Analytics::ProgressionStatus::Start);
    EXPECT_EQ(progress[1].status, Engine::Analytics::ProgressionStatus::Complete);
    EXPECT_EQ(progress[1].levels, (std::vector<std::string>{"Missions", "-1"}));
    // The stars read 10 left; the steps still heard the winning turn, so the report sent after the waits reads 9.
    EXPECT_EQ(progress[1].fields,
              (Engine::Analytics::CustomFields{
                  {"Steps", std::int64_t{9}}, {"Duration", std::int64_t{0}}, {"Stars", std::int64_t{3}}}));
}

// Stars by the rule over a time limit of 10 s: whole seconds left over ten, three above 0.3, two above 0.1, else one.
// Exactly 0.3 (3 s left) is two stars: it must not score below 0.2.
TEST_F(MissionPlay, TheStarsOfAWinFollowTheTimeLeft) {
    // The half seconds keep the count of whole seconds away from a boundary, so a stray frame
    // can't change the stars. A wait of 5.5 s leaves 4 whole seconds, 0.4, three stars; 6.5 s
    // leaves 3, 0.3, two; 7.5 s leaves 2, 0.2, two; 8.5 s leaves 1, 0.1, one.
    const struct {
        float wait;
        int stars;
    } cases[] = {{0.0f, 3}, {5.5f, 3}, {6.5f, 2}, {7.5f, 2}, {8.5f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        Play(MergeOnce({{LimitationType::Time, 10}}));
        Seconds(c.wait);
        road.Play(D::Left);
        ASSERT_TRUE(Controller().IsFinishedMission());
        EXPECT_EQ(Controller().CalcStars(), c.stars);
        // The record lasts from one round of the loop to the next, so the first case has to earn
        // three stars: the later 2, 2 and 1 then find 3 already saved.
        EXPECT_EQ(SavedStars(), 3) << "the best of the wins so far is kept";
    }
}

TEST_F(MissionPlay, TheLastShiftSpentOnTheWinningTurnIsAWin) {
    // The one allowed shift is also the merge that meets the goal, so goal and limit are reached
    // in the same turn and the goal has to count first.
    Play(MergeOnce({{LimitationType::Steps, 1}}));
    road.Play(D::Left);
    EXPECT_TRUE(Controller().IsFinishedMission());
    Seconds(3.0f);
    EXPECT_TRUE(IsOpen(WindowType::MissionCompleteWindow));
    EXPECT_FALSE(IsOpen(WindowType::MissionFailWindow));
}

TEST_F(MissionPlay, SpendingEveryShiftFailsAndOpensTheFailWindowAtOnce) {
    Play(MergeOnce({{LimitationType::Steps, 2}, {LimitationType::Time, 60}}));
    EXPECT_EQ(road.Play(D::Up), GameRoad::TurnEnd::Step);
    EXPECT_FALSE(IsOpen(WindowType::MissionFailWindow));
    // Limits() follows the order of the setting, so index 0 is the step limit: 2 allowed less 1
    // spent leaves 1.
    EXPECT_EQ(Controller().Limits()[0]->LeftTargetValue(), 1);
    EXPECT_EQ(road.Play(D::Down), GameRoad::TurnEnd::Step);
    EXPECT_TRUE(IsOpen(WindowType::MissionFailWindow));
    EXPECT_FALSE(Controller().IsFinishedMission());
    EXPECT_FALSE(Controller().Stopwatch().IsRunning());
    // Runs past the 60 s limit after the failure, so a countdown still listened to would add a
    // third report.
    Seconds(61.0f);
    EXPECT_EQ(SavedStars(), 0) << "a failed mission records nothing";
    const auto progress = Progression();
    ASSERT_EQ(progress.size(), 2u) << "the countdown that runs out later is not heard";
    EXPECT_EQ(progress[1].status, Engine::Analytics::ProgressionStatus::Fail);
}

TEST_F(MissionPlay, TheCountdownFailsTheMissionAndStandsStillUnderAPausingWindow) {
    Play(MergeOnce({{LimitationType::Time, 3}}));
    Seconds(1.0f);
    road.Scene<IWindowHandler>().ShowWindow(WindowType::Setting, {true});
    road.host.Step();
    ASSERT_EQ(Engine::Time::timeScale(), 0.0f);
    // Longer than the 2 s left: 1 s played plus these 5 would pass the limit of 3 if the pause did
    // not hold the countdown. After Hide, 1 + 2.5 = 3.5 s of unpaused time does pass it.
    Seconds(5.0f);
    EXPECT_FALSE(IsOpen(WindowType::MissionFailWindow)) << "the settings held the countdown";
    Window(WindowType::Setting)->Hide();
    Seconds(2.5f);
    EXPECT_TRUE(IsOpen(WindowType::MissionFailWindow));
    EXPECT_FALSE(Controller().IsFinishedMission());
}

TEST_F(MissionPlay, AFullBoardFailsTheMission) {
    auto setting = Board(3, {});
    // A checkerboard: an even x + y gets 4, an odd one 2, so (0, 0) is 4 and its neighbours (1, 0)
    // and (0, 1) are 2. No equal units touch and no cell is free, so no swipe can move or merge
    // anything, though 10 steps are left.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) setting->GameConfig.CustomSpawn.push_back(Unit((x + y) % 2 ? 2 : 4, x, y));
    setting->Tasks = {{TaskType::Build, 64, 1}};
    setting->LimitationsData = {{LimitationType::Steps, 10}};
    Play(setting);
    EXPECT_EQ(road.Play(D::Left), GameRoad::TurnEnd::FullMap);
    EXPECT_TRUE(IsOpen(WindowType::MissionFailWindow));
    EXPECT_FALSE(Controller().Stopwatch().IsRunning());
}

// A goal no factory makes ends the start there, logged; the goals made before it stay and the board still plays.
TEST_F(MissionPlay, AGoalOfAnUnknownTypeEndsTheStartButNotTheBoard) {
    auto setting = MergeOnce({{LimitationType::Steps, 10}});
    setting->Tasks.push_back({static_cast<TaskType>(9), 1, 1});
    Play(setting);
    EXPECT_TRUE(road.host.Log().Contains("Not found mission!"));
    EXPECT_EQ(Controller().Missions().size(), 1u);
    EXPECT_TRUE(Controller().Limits().empty()) << "no limits after the entry that failed";
    EXPECT_FALSE(Controller().Stopwatch().IsRunning());
    EXPECT_EQ(road.Play(D::Left), GameRoad::TurnEnd::Step);
}

// Every authored mission starts: one icon per goal and limit, the run's stopwatch going, the countdown where it has
// one.
TEST_F(MissionPlay, EveryAuthoredMissionStartsWithItsIcons) {
    ToMenu();
    const auto& missions = road.host.ProjectContainer().Resolve<MissionSettingsHolder>()->settings;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        SCOPED_TRACE(i + 1);
        Play(missions[i]);
        // Numbers start at 1, so index 0 is mission 1.
        EXPECT_EQ(Controller().NumberMission(), static_cast<int>(i) + 1);
        EXPECT_EQ(road.Scene<MissionPanelView>().root->childCount(),
                  static_cast<int>(missions[i]->Tasks.size() + missions[i]->LimitationsData.size()));
        EXPECT_TRUE(Controller().Stopwatch().IsRunning());
    }
}

TEST(MissionFirstEntry, AFreshInstallStartsInTheFirstMissionAndLaterEntriesShowTheMenu) {
    // The kind of entry is fixed in the constructor, as it has to be known before Boot leads to
    // the first playable scene.
    GameRoad road({}, GameRoad::Entry::FreshInstall);
    road.host.Boot(Core::ProjectContext::FirstScene());
    ASSERT_TRUE(road.host.StepUntil([&] { return road.InScene(Core::Const::MissionScene); }, 20));
    const auto& missions = road.host.ProjectContainer().Resolve<MissionSettingsHolder>()->settings;
    EXPECT_EQ(road.host.ProjectContainer().Resolve<GameSettingHolder>()->Setting(), missions.front());
    road.host.StepFrames(2);
    EXPECT_EQ(road.Scene<MissionGameController>().NumberMission(), 1);
    EXPECT_EQ(road.Scene<MissionPanelView>().numberMissionText->text, "Mission 1");
    Engine::Localization::SetCurrentLanguage(Engine::Localization::Russian);
    EXPECT_EQ(road.Scene<MissionPanelView>().numberMissionText->text, "Миссия 1") << "the bar follows the language";
    // The language is set globally, so ending in English also keeps Russian out of tests that run
    // later in the process.
    Engine::Localization::SetCurrentLanguage(Engine::Localization::English);
    EXPECT_EQ(road.Scene<MissionPanelView>().numberMissionText->text, "Mission 1");

    road.host.ProjectContainer().Resolve<Core::SceneProvider>()->LoadMenuScene();
    road.host.StepFrames(5);
    EXPECT_TRUE(road.InScene(Core::Const::MenuScene)) << "only the first entry goes to the mission";
}

}  // namespace
}  // namespace Scenes::Testing
