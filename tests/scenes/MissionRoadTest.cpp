// Whole missions from the menu: the list, the entrance window, the tutorial, the play to a win or a full board, and
// the windows that follow, on two small missions of the test's own whose outcome no spawn can change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "MissionRoad.h"
#include "engine/core/Time.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/scene/FrameLoop.h"
#include "src/board/GameSwipeDirection.h"
#include "src/board/GameUnitMap.h"
#include "src/frame/SceneProvider.h"
#include "src/modes/EntranceMissionsTaskWindow.h"
#include "src/modes/MissionCompleteWindow.h"
#include "src/modes/MissionFailWindow.h"
#include "src/modes/MissionGameController.h"
#include "src/modes/MissionLaunchCount.h"
#include "src/modes/MissionTutorialController.h"
#include "src/modes/MissionTutorialView.h"
#include "src/modes/MissionsPanelWindow.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using Core::Game::GameSwipeDirection;
using Core::WindowSystem::WindowType;

// Two fours side by side: one stroke builds the eight the goal asks for, with every one of the ten steps left.
constexpr const char* WinInOne = R"({
  "GameConfig": { "GameType": 1, "Width": 2, "Height": 2,
    "SpawnUnitSetting": [ { "value": 2, "percentageSpawn": 100.0 } ], "MultipleCoefficient": 2,
    "CustomSpawn": [ { "Score": 4, "X": 0, "Y": 0 }, { "Score": 4, "X": 1, "Y": 0 } ] },
  "Guid": "test-win-in-one",
  "Tasks": [ { "type": 1, "targetValue": 8, "amount": 1 } ],
  "LimitationsData": [ { "Type": 2, "TargetValue": 10 } ],
  "gemReward": [10, 25, 50],
  "tutorialMissionData": { "steps": [ { "key": "TUTORIAL_SWIPE", "arrowView": "MissionTutorialArrowView1",
                                        "canSkip": false, "actionType": 1 } ] }
})";

// Three units that never combine and sixteens to fill the last cell: after the first upward stroke the board is full
// and frozen, and the next stroke finds it so.
constexpr const char* FullInOne = R"({
  "GameConfig": { "GameType": 1, "Width": 2, "Height": 2,
    "SpawnUnitSetting": [ { "value": 16, "percentageSpawn": 100.0 } ], "MultipleCoefficient": 2,
    "CustomSpawn": [ { "Score": 2, "X": 0, "Y": 0 }, { "Score": 4, "X": 1, "Y": 0 }, { "Score": 8, "X": 0, "Y": 1 } ] },
  "Guid": "test-full-in-one",
  "Tasks": [ { "type": 1, "targetValue": 1024, "amount": 1 } ],
  "LimitationsData": [ { "Type": 1, "TargetValue": 600 } ],
  "gemReward": [1, 2, 3]
})";

void TestMissions(const std::filesystem::path& assets) {
    MissionRoad::WriteAsset(assets, "Missions/MissionList.json",
                            R"({"settings": ["Missions/WinInOne", "Missions/FullInOne"]})");
    MissionRoad::WriteAsset(assets, "Missions/WinInOne.json", WinInOne);
    MissionRoad::WriteAsset(assets, "Missions/FullInOne.json", FullInOne);
}

class MissionRoadTest : public ::testing::Test {
protected:
    MissionRoadTest() : mission(true, TestMissions) {
        mission.road.host.Backend().SetScreenSize({540, 960});
        mission.road.StartToMenu();
        mission.WaitUntilOnline();
    }

    GameRoad& road() { return mission.road; }
    bool Open(WindowType type) {
        auto* window = mission.Windows().GetWindowBase(type);
        return window && window->IsOpen();
    }
    bool Shown(const std::string& path) { return road().Element(path).activeInHierarchy(); }
    int Starts() { return road().host.ProjectContainer().Resolve<Core::Game::Mission::MissionLaunchCount>()->Value(); }
    std::string TutorialText() {
        auto* view = road().Scene<Core::Game::Mission::MissionTutorialController>().TutorialView();
        return view ? view->DescriptionKey() : "(none)";
    }
    // The entrance window is up with its icons; OK closes it and play begins.
    void PassTheEntrance(int tasks, int limits) {
        ASSERT_TRUE(road().host.StepUntil([&] { return Open(WindowType::MissionEntranceTaskWindow); }, 10));
        EXPECT_EQ(road().Element("Panel/TaskRoot").transform().childCount(), tasks);
        EXPECT_EQ(road().Element("Panel/LimitRoot").transform().childCount(), limits);
        road().finger->Click(road().Element("Panel/OkButton"));
        road().host.Step();
        EXPECT_FALSE(Open(WindowType::MissionEntranceTaskWindow));
    }
    // From the entrance of the first play of the one-stroke mission to its win, ten of ten steps left.
    void WinInOneStroke() {
        PassTheEntrance(1, 1);
        ASSERT_TRUE(road().host.StepUntil([&] { return TutorialText() == "TUTORIAL_SWIPE"; }, 5));
        ASSERT_EQ(road().Play(GameSwipeDirection::Right), GameRoad::TurnEnd::Step);
    }

    MissionRoad mission;
};

TEST_F(MissionRoadTest, FromTheListThroughTheEntranceAndTheTutorialToAWinThatPaysOnce) {
    const int start = mission.Wallet().AmountGems();
    road().finger->Click(road().Element("CentralPanel/MissionsButton"));
    auto* list = mission.Windows().GetWindow<Core::Game::Mission::MissionsPanelWindow>(WindowType::MissionPanelWindow);
    ASSERT_NE(list, nullptr);
    road().finger->Click(list->Buttons().at(0)->gameObject());
    ASSERT_TRUE(road().host.StepUntil([&] { return road().InScene(Core::Const::MissionScene); }, 10));
    PassTheEntrance(1, 1);
    ASSERT_TRUE(road().host.StepUntil([&] { return TutorialText() == "TUTORIAL_SWIPE"; }, 5));

    EXPECT_EQ(road().Play(GameSwipeDirection::Right), GameRoad::TurnEnd::Step);
    EXPECT_EQ(TutorialText(), "(none)") << "the winning stroke also ended the tutorial's step";
    ASSERT_TRUE(road().host.StepUntil([&] { return Open(WindowType::MissionCompleteWindow); }, 400));
    road().host.StepFrames(60);
    TestSupport::Screenshot::CaptureToFile(road().host.Backend().ScreenSize(),
                                           TestSupport::Screenshot::OutputPath("mission-road-complete.png"));
    EXPECT_EQ(mission.Progress().GetMissionDataByGuid("test-win-in-one").stars, 3) << "ten of ten steps left";
    EXPECT_EQ(mission.Wallet().AmountGems() - start, 50);
    EXPECT_TRUE(Shown("Panel/Stars/Star3"));

    mission.WatchAd("Panel/DoubleRewardButton");
    EXPECT_EQ(mission.Wallet().AmountGems() - start, 100);

    // Again: the same three stars earn nothing more, and there is nothing to double.
    road().finger->Click(road().Element("Panel/PlayAgainButton"));
    ASSERT_TRUE(road().host.StepUntil([&] { return !Open(WindowType::MissionCompleteWindow); }, 10));
    PassTheEntrance(1, 1);
    EXPECT_EQ(road().Play(GameSwipeDirection::Left), GameRoad::TurnEnd::Step);
    ASSERT_TRUE(road().host.StepUntil([&] { return Open(WindowType::MissionCompleteWindow); }, 400));
    EXPECT_EQ(mission.Wallet().AmountGems() - start, 100);
    EXPECT_FALSE(Shown("Panel/RewardContent"));
    EXPECT_FALSE(Shown("Panel/DoubleRewardButton"));

    // The list from the complete window shows the mission finished, and the next one open.
    road().finger->Click(road().Element("Panel/MissionsButton"));
    ASSERT_TRUE(Open(WindowType::MissionPanelWindow));
    EXPECT_EQ(road().Element("Panel/StarsCounter/Amount").GetComponent<Engine::Text>()->text, "3/6");
}

TEST_F(MissionRoadTest, AFullBoardFailsAndAWatchedAdClearsRoomToPlayOn) {
    road().Scene<Core::Game::GameLoader>().LoadMissionGame(mission.Mission(2));
    ASSERT_TRUE(road().host.StepUntil([&] { return road().InScene(Core::Const::MissionScene); }, 10));
    PassTheEntrance(1, 1);
    EXPECT_EQ(road().Play(GameSwipeDirection::Up), GameRoad::TurnEnd::Step);
    EXPECT_EQ(road().Units().size(), 4u) << "the sixteen filled the last cell";
    EXPECT_EQ(road().Play(GameSwipeDirection::Left), GameRoad::TurnEnd::FullMap);
    ASSERT_TRUE(Open(WindowType::MissionFailWindow));
    ASSERT_TRUE(Shown("Panel/AdContinueButton"));

    mission.WatchAd("Panel/AdContinueButton");
    road().host.StepFrames(30);
    EXPECT_FALSE(Open(WindowType::MissionFailWindow));
    EXPECT_EQ(road().Units().size(), 1u) << "three of the four units went";
    EXPECT_NE(road().Play(GameSwipeDirection::Down), GameRoad::TurnEnd::None) << "the board plays on";
}

// A way out of the mission scene after a win, before its complete window has opened or after.
struct WayOut {
    const char* name;
    bool afterTheWindow;
    void (*leave)(MissionRoad&);
};

bool CompleteWindowOpen(MissionRoad& mission) {
    auto* window = mission.Windows().GetWindowBase(WindowType::MissionCompleteWindow);
    return window && window->IsOpen();
}

class MissionLeftAfterAWinTest : public MissionRoadTest, public ::testing::WithParamInterface<WayOut> {};

// The stars are saved at the winning stroke and the next win is measured against them, so the gems they earn must be
// paid whatever ends the scene: once, and a second win of the same stars adds nothing.
TEST_P(MissionLeftAfterAWinTest, TheWinIsPaidOnceAndTheSameStarsAgainPayNothing) {
    const int start = mission.Wallet().AmountGems();
    mission.PlayMission(1);
    WinInOneStroke();
    if (GetParam().afterTheWindow) {
        ASSERT_TRUE(road().host.StepUntil([&] { return Open(WindowType::MissionCompleteWindow); }, 400));
    }
    GetParam().leave(mission);
    road().host.StepFrames(3);
    EXPECT_EQ(mission.Wallet().AmountGems() - start, 50);
    EXPECT_EQ(mission.Progress().GetMissionDataByGuid("test-win-in-one").stars, 3);

    if (!road().InScene(Core::Const::MissionScene)) mission.PlayMission(1);
    PassTheEntrance(1, 1);
    ASSERT_EQ(road().Play(GameSwipeDirection::Left), GameRoad::TurnEnd::Step);
    ASSERT_TRUE(road().host.StepUntil([&] { return Open(WindowType::MissionCompleteWindow); }, 400));
    EXPECT_FALSE(Shown("Panel/RewardContent"));
    EXPECT_EQ(mission.Wallet().AmountGems() - start, 50);
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, MissionLeftAfterAWinTest,
    ::testing::Values(
        // The settings hold the game, and with it the waits before the window; their menu button ends the scene.
        WayOut{"SettingsToTheMenuWhileTheWinWaits", false,
               [](MissionRoad& mission) {
                   GameRoad& road = mission.road;
                   road.finger->Click(road.Element("MissionUpPanel/SettingButton"));
                   road.host.StepFrames(5 * 60);
                   EXPECT_FALSE(CompleteWindowOpen(mission)) << "the settings hold the win";
                   road.finger->Click(road.Element("Panel/MenuButton"));
                   ASSERT_TRUE(road.host.StepUntil([&] { return road.InScene(Core::Const::MenuScene); }, 10));
               }},
        WayOut{"AReloadBeforeTheWindow", false,
               [](MissionRoad& mission) {
                   EXPECT_FALSE(CompleteWindowOpen(mission));
                   mission.road.host.ProjectContainer().Resolve<Core::SceneProvider>()->RestartCurrentScene();
               }},
        WayOut{"TheCompleteWindowsMenuButton", true,
               [](MissionRoad& mission) {
                   GameRoad& road = mission.road;
                   road.finger->Click(road.Element("Panel/ToMenuButton"));
                   ASSERT_TRUE(road.host.StepUntil([&] { return road.InScene(Core::Const::MenuScene); }, 10));
               }}),
    [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

// Past the entrance of the first test mission and its one winning stroke.
void WinTheFirstMission(MissionRoad& mission) {
    GameRoad& road = mission.road;
    mission.PlayMission(1);
    ASSERT_TRUE(road.host.StepUntil(
        [&] { return mission.Windows().GetWindowBase(WindowType::MissionEntranceTaskWindow) != nullptr; }, 10));
    road.finger->Click(road.Element("Panel/OkButton"));
    road.host.StepFrames(5);
    ASSERT_EQ(road.Play(GameSwipeDirection::Right), GameRoad::TurnEnd::Step);
}

// The program closed in the moments between the win and its window: the next start finds the gems with the stars.
TEST(MissionWinThenQuit, TheGemsOfAWinAreSavedWhenTheProgramEndsBeforeItsWindow) {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("isomerge-win-then-quit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    int start = 0;
    {
        MissionRoad mission(false, TestMissions);
        GameRoad& road = mission.road;
        road.StartToMenu();
        start = mission.Wallet().AmountGems();
        ASSERT_NO_FATAL_FAILURE(WinTheFirstMission(mission));
        ASSERT_EQ(mission.Windows().GetWindowBase(WindowType::MissionCompleteWindow), nullptr);
        Engine::FrameLoop::Shutdown();  // the program's own way out of main
        std::filesystem::create_directories(saves);
        CopySaves(road.host.DataDir(), saves);
    }
    MissionRoad again(false, [&saves](const std::filesystem::path& assets) {
        TestMissions(assets);
        CopySaves(saves, assets.parent_path());
    });
    std::filesystem::remove_all(saves);
    again.road.StartToMenu();
    EXPECT_EQ(again.Progress().GetMissionDataByGuid("test-win-in-one").stars, 3);
    EXPECT_EQ(again.Wallet().AmountGems() - start, 50);
}

// The program killed in the moments after the win (nothing of it runs again: no scene end, no exit flush): the save
// files as they stand after the winning swipe's frame, and a few frames later, start with the stars and their gems.
TEST(MissionWinThenKill, TheFilesRightAfterTheWinningSwipeHoldTheStarsWithTheirGems) {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("isomerge-win-then-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    const int framesAfterTheSwipe[] = {0, 1, 30};
    int start = 0;
    {
        MissionRoad mission(false, TestMissions);
        GameRoad& road = mission.road;
        road.StartToMenu();
        start = mission.Wallet().AmountGems();
        ASSERT_NO_FATAL_FAILURE(WinTheFirstMission(mission));
        int stepped = 0;
        for (const int frames : framesAfterTheSwipe) {
            road.host.StepFrames(frames - stepped);
            stepped = frames;
            std::filesystem::create_directories(saves / std::to_string(frames));
            CopySaves(road.host.DataDir(), saves / std::to_string(frames));
        }
        ASSERT_EQ(mission.Windows().GetWindowBase(WindowType::MissionCompleteWindow), nullptr);
    }
    for (const int frames : framesAfterTheSwipe) {
        SCOPED_TRACE(std::to_string(frames) + " frames after the swipe");
        const std::filesystem::path copy = saves / std::to_string(frames);
        MissionRoad again(false, [&copy](const std::filesystem::path& assets) {
            TestMissions(assets);
            CopySaves(copy, assets.parent_path());
        });
        again.road.StartToMenu();
        EXPECT_EQ(again.Progress().GetMissionDataByGuid("test-win-in-one").stars, 3);
        EXPECT_EQ(again.Wallet().AmountGems() - start, 50);
    }
    std::filesystem::remove_all(saves);
}

// The start callback is the controller's: it counts the mission starts of the process once their entrance closes,
// in the one count the project holds.
TEST_F(MissionRoadTest, TheEntranceClosesByItselfAfterFourSecondsOfRealTimeEvenWhileTheGameStandsStill) {
    const int starts = Starts();
    road().Scene<Core::Game::GameLoader>().LoadMissionGame(mission.Mission(1));
    ASSERT_TRUE(road().host.StepUntil([&] { return Open(WindowType::MissionEntranceTaskWindow); }, 10));
    TestSupport::Screenshot::CaptureToFile(road().host.Backend().ScreenSize(),
                                           TestSupport::Screenshot::OutputPath("mission-entrance.png"));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the entrance holds the game";
    road().host.StepFrames(3 * 60);
    EXPECT_TRUE(Open(WindowType::MissionEntranceTaskWindow));
    EXPECT_EQ(Starts(), starts);
    road().host.StepFrames(62);
    EXPECT_FALSE(Open(WindowType::MissionEntranceTaskWindow));
    EXPECT_EQ(Starts(), starts + 1);
    road().host.StepFrames(5 * 60);
    EXPECT_EQ(Starts(), starts + 1) << "the start runs once";
}

TEST_F(MissionRoadTest, OkClosesTheEntranceAtOnceAndTheTimerLaterDoesNothingMore) {
    const int starts = Starts();
    road().Scene<Core::Game::GameLoader>().LoadMissionGame(mission.Mission(1));
    ASSERT_TRUE(road().host.StepUntil([&] { return Open(WindowType::MissionEntranceTaskWindow); }, 10));
    road().host.StepFrames(60);
    road().finger->Click(road().Element("Panel/OkButton"));
    EXPECT_FALSE(Open(WindowType::MissionEntranceTaskWindow));
    EXPECT_EQ(Starts(), starts + 1);
    road().host.StepFrames(5 * 60);
    EXPECT_EQ(Starts(), starts + 1);
    EXPECT_FALSE(Open(WindowType::MissionEntranceTaskWindow));
}

}  // namespace
}  // namespace Scenes::Testing
