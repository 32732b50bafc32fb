// The end windows of a mission as the mission controller opens them: the gems of an improved best, paid once, the
// rewarded double and the continue after a full board on the host's ad network.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "MissionRoad.h"
#include "engine/render/Text.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameUnitMap.h"
#include "src/frame/SceneProvider.h"
#include "src/modes/MissionCompleteWindow.h"
#include "src/modes/MissionFailWindow.h"
#include "src/modes/MissionFailWindowOpenData.h"
#include "support/OfflineProbe.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using Core::Game::Mission::FailType;
using Core::Game::Mission::MissionCompleteWindow;
using Core::Game::Mission::MissionFailWindow;
using Core::Game::Mission::MissionFailWindowOpenData;
using Core::WindowSystem::WindowType;

// Plays the first mission in a fully started game and opens its end windows, then checks wallet,
// stars, buttons and scene after taps and ads. SetUp goes to the menu, waits for the connection
// where there is one, and enters mission 1. Win records the result before it shows the window,
// because the window is told the previous best. Saved progress and gems outlast a scene restart
// while windows do not, so tests measure gems as differences and restart the scene to get a clean
// window. The offline fixture reuses all of this without a connection.
class MissionWindowsTest : public ::testing::Test {
protected:
    // The flag builds the road before any derived part exists, so it cannot come from online(): a
    // virtual call made here would reach the base version. A derived fixture has to give the same
    // answer in both places.
    explicit MissionWindowsTest(bool online = true) : mission(online) {}

    void SetUp() override {
        mission.road.StartToMenu();
        if (online()) mission.WaitUntilOnline();
        mission.PlayMission(1);
    }
    virtual bool online() const { return true; }

    // The controller records the win with its gems, then opens the window with (previous best, new stars).
    void Win(int stars) {
        // RecordWin updates the saved best and hands back the one before. After a 1-star win, a
        // 3-star win opens the window with (1, 3); reading the best after recording would give 3
        // and hide the improvement.
        const int previous = mission.Progress().RecordWin(*mission.Mission(1), stars, mission.Wallet());
        mission.Windows().ShowWindow(WindowType::MissionCompleteWindow,
                                     {std::any(std::pair<int, int>(previous, stars))});
    }
    MissionCompleteWindow& Complete() {
        auto* window = mission.Windows().GetWindow<MissionCompleteWindow>(WindowType::MissionCompleteWindow);
        if (!window) throw std::logic_error("the complete window is not there");
        return *window;
    }
    MissionFailWindow& Fail() {
        auto* window = mission.Windows().GetWindow<MissionFailWindow>(WindowType::MissionFailWindow);
        if (!window) throw std::logic_error("the fail window is not there");
        return *window;
    }
    bool Shown(const std::string& path) { return mission.road.Element(path).activeInHierarchy(); }
    std::string Text(const std::string& path) { return mission.road.Element(path).GetComponent<Engine::Text>()->text; }
    int StarsShown() {
        int shown = 0;
        for (int i = 1; i <= 3; ++i) shown += Shown("Panel/Stars/Star" + std::to_string(i)) ? 1 : 0;
        return shown;
    }
    void Restart() {
        // The provider lives in the project container, outside the scene it reloads. Three frames
        // let the new scene come up before a test looks for its elements; objects taken from the
        // old scene must not be used after this.
        mission.road.host.ProjectContainer().Resolve<Core::SceneProvider>()->RestartCurrentScene();
        mission.road.host.StepFrames(3);
    }

    MissionRoad mission;
};

// gemReward of the first mission, cumulative for 1, 2 and 3 stars.
int Reward(MissionRoad& mission, int stars) {
    // Stars run from 1, the list from 0, so 3 stars read entry 2. Zero stars would wrap to a huge
    // index, and at() throws for that as for a count beyond the list.
    return mission.Mission(1)->gemReward.at(static_cast<std::size_t>(stars - 1));
}

// The cases build on each other through the saved best, so their order matters: 1 star pays the
// first entry, 3 stars pay the third minus the first, 2 stars then pay 0. Over the three wins the
// wallet gains exactly the third entry.
TEST_F(MissionWindowsTest, AnImprovedBestPaysTheDifferenceOnceAndTheWindowShowsTheBest) {
    struct Case {
        int stars;
        int paid;        // in gemReward steps: new entry minus old entry
        int starsShown;  // the saved best, not this play's count
    };
    const int one = Reward(mission, 1), three = Reward(mission, 3);
    ASSERT_LT(one, three) << "the first mission pays more for more stars";
    const Case cases[] = {
        {1, one, 1},          // a first win
        {3, three - one, 3},  // a better replay pays the difference
        {2, 0, 3},            // a worse one pays nothing and still shows the best
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        const int before = mission.Wallet().AmountGems();
        Win(c.stars);
        EXPECT_EQ(mission.Wallet().AmountGems() - before, c.paid);
        EXPECT_EQ(StarsShown(), c.starsShown);
        EXPECT_EQ(Shown("Panel/RewardContent"), c.paid > 0);
        EXPECT_EQ(Shown("Panel/DoubleRewardButton"), c.paid > 0);
        if (c.paid > 0) {
            EXPECT_EQ(Text("Panel/RewardContent/Amount"), "+" + std::to_string(c.paid));
        }
        Restart();
    }
}

TEST_F(MissionWindowsTest, ShowingTheWindowAgainOrReloadingTheScenePaysNothingMore) {
    const int before = mission.Wallet().AmountGems();
    Win(2);
    const int paid = mission.Wallet().AmountGems() - before;
    EXPECT_EQ(paid, Reward(mission, 2));
    // The pair claims a first win, previous best 0, though the best is already 2. Gems are paid on
    // recording, so the window must add nothing whatever it is told.
    mission.Windows().ShowWindow(WindowType::MissionCompleteWindow, {std::any(std::pair<int, int>(0, 2))});
    EXPECT_EQ(mission.Wallet().AmountGems() - before, paid) << "a second show of the same win";
    Restart();
    // This goes through recording again: the saved best is 2, so the difference for 2 stars is 0
    // even in a new scene.
    Win(2);
    EXPECT_EQ(mission.Wallet().AmountGems() - before, paid) << "the same stars after a reload";
}

TEST_F(MissionWindowsTest, AWatchedAdDoublesTheRewardOnceAndTheButtonGoes) {
    const int before = mission.Wallet().AmountGems();
    Win(2);
    const int reward = Reward(mission, 2);
    ASSERT_TRUE(Shown("Panel/DoubleRewardButton"));
    mission.road.finger->Click(mission.road.Element("Panel/DoubleRewardButton"));  // an impatient second tap
    mission.WatchAd("Panel/DoubleRewardButton", true);
    mission.road.host.StepFrames(30);
    EXPECT_FALSE(mission.road.host.AdNetwork().OnScreenFormat().has_value()) << "one ad for one double";
    EXPECT_EQ(mission.Wallet().AmountGems() - before, 2 * reward);
    EXPECT_EQ(Text("Panel/RewardContent/Amount"), "+" + std::to_string(2 * reward));
    EXPECT_FALSE(Shown("Panel/DoubleRewardButton"));
}

TEST_F(MissionWindowsTest, AnAdClosedEarlyOrFailingPaysNothingExtraAndTheWindowStaysUsable) {
    const int before = mission.Wallet().AmountGems();
    Win(1);
    // Closing early uses the offer up: the button goes although nothing was paid. The continue of
    // the fail window behaves differently and stays for another try.
    mission.WatchAd("Panel/DoubleRewardButton", false);
    EXPECT_EQ(mission.Wallet().AmountGems() - before, Reward(mission, 1));
    EXPECT_FALSE(Shown("Panel/DoubleRewardButton"));
    EXPECT_TRUE(Complete().IsOpen());

    // The saved best is now 1 star, so the 3-star win below still pays a difference and therefore
    // offers the double again.
    Restart();
    // The settings are copied, changed in one field and set as a whole. A failure rate of 1.0
    // makes each rewarded show fail.
    mission.road.host.AdNetwork().SetSettings([&] {
        auto settings = mission.road.host.AdNetwork().Settings();
        settings.Format(Engine::Ads::AdFormat::Rewarded).showFailureRate = 1.0;
        return settings;
    }());
    mission.road.host.StepFrames(30);
    const int afterFirst = mission.Wallet().AmountGems();
    Win(3);
    const int paid = mission.Wallet().AmountGems() - afterFirst;
    mission.road.finger->Click(mission.road.Element("Panel/DoubleRewardButton"));
    // The failure arrives some frames after the tap. Checking the wallet before the button has
    // gone could pass without the failure having been handled.
    ASSERT_TRUE(mission.road.host.StepUntil([&] { return !Shown("Panel/DoubleRewardButton"); }, 120));
    EXPECT_EQ(mission.Wallet().AmountGems() - afterFirst, paid) << "a failed show pays nothing";
    mission.road.finger->Click(mission.road.Element("Panel/ToMenuButton"));
    EXPECT_TRUE(mission.road.host.StepUntil([&] { return mission.road.InScene(Core::Const::MenuScene); }, 5));
}

// A tap that finds no connection gets no answer: the offer stays and works once the connection is back.
TEST_F(MissionWindowsTest, ARewardedRequestWithoutAnAnswerLeavesItsButtonToTryAgain) {
    auto& map = mission.road.Scene<Core::Game::GameUnitMap>();
    const int units = static_cast<int>(map.Units().Count());
    const int gems = mission.Wallet().AmountGems();
    const struct {
        const char* button;
        std::function<void()> open;
        // Each answer leaves its own mark: the double brings the gems to twice the reward counted
        // from the start, the continue lowers the units. Neither touches the other's count, so one
        // pair of starting values serves both.
        std::function<bool()> answered;
    } offers[] = {{"Panel/DoubleRewardButton", [this] { Win(2); },
                   [&] { return mission.Wallet().AmountGems() - gems == 2 * Reward(mission, 2); }},
                  {"Panel/AdContinueButton",
                   [this] {
                       mission.Windows().ShowWindow(WindowType::MissionFailWindow,
                                                    {std::any(MissionFailWindowOpenData{FailType::FullMap})});
                   },
                   [&] { return static_cast<int>(map.Units().Count()) == std::max(0, units - 3); }}};
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.button);
        offer.open();
        // The offer has to be on screen before the connection goes, because a window opened
        // offline does not make it.
        ASSERT_TRUE(Shown(offer.button));
        TestSupport::OfflineProbe::SetAdsOnline(false);
        mission.road.finger->Click(mission.road.Element(offer.button));
        mission.road.host.StepFrames(30);
        EXPECT_FALSE(mission.road.host.AdNetwork().OnScreenFormat().has_value());
        EXPECT_TRUE(Shown(offer.button));
        // The probe's switch is static, so it outlives this round; the next offer also needs it
        // back on when its window opens.
        TestSupport::OfflineProbe::SetAdsOnline(true);
        mission.WatchAd(offer.button, true);
        mission.road.host.StepFrames(30);
        EXPECT_TRUE(offer.answered());
    }
}

TEST_F(MissionWindowsTest, NextMissionLoadsTheFollowingOneAndAfterTheLastTheMenu) {
    Win(1);
    mission.road.finger->Click(mission.road.Element("Panel/NextMissionButton"));
    ASSERT_TRUE(mission.road.host.StepUntil([&] { return mission.road.host.ActiveScene().Container().IsBuilt(); }, 5));
    mission.road.host.StepFrames(2);
    auto& chosen = *mission.road.host.ProjectContainer().Resolve<Core::Game::GameSettingHolder>();
    EXPECT_TRUE(mission.road.InScene(Core::Const::MissionScene));
    EXPECT_EQ(chosen.Setting(), mission.Mission(2));

    // Mission numbers start at 1, so the size of the list is itself the number of the last
    // mission.
    const int last = static_cast<int>(mission.Missions().settings.size());
    // Choosing the last mission directly saves playing through all of them; the pair (1, 1) then
    // opens the window without recording a win.
    chosen.SetSetting(mission.Mission(last));
    mission.Windows().ShowWindow(WindowType::MissionCompleteWindow, {std::any(std::pair<int, int>(1, 1))});
    mission.road.finger->Click(mission.road.Element("Panel/NextMissionButton"));
    EXPECT_TRUE(mission.road.host.StepUntil([&] { return mission.road.InScene(Core::Const::MenuScene); }, 5));
}

TEST_F(MissionWindowsTest, AfterAFullBoardAWatchedAdClearsUpToThreeUnitsAndPlayGoesOn) {
    auto& map = mission.road.Scene<Core::Game::GameUnitMap>();
    // The starting count can be below 3, hence the floor at 0 later: 5 units become 2, while 2
    // become 0.
    const int units = static_cast<int>(map.Units().Count());
    mission.Windows().ShowWindow(WindowType::MissionFailWindow,
                                 {std::any(MissionFailWindowOpenData{FailType::FullMap})});
    ASSERT_TRUE(Shown("Panel/AdContinueButton"));
    mission.WatchAd("Panel/AdContinueButton", false);
    EXPECT_EQ(static_cast<int>(map.Units().Count()), units) << "an ad closed early clears nothing";
    EXPECT_TRUE(Fail().IsOpen());
    EXPECT_TRUE(Shown("Panel/AdContinueButton")) << "the continue can be tried again";

    mission.road.host.StepFrames(30);  // the next rewarded ad loads
    mission.WatchAd("Panel/AdContinueButton", true);
    mission.road.host.StepFrames(30);
    EXPECT_EQ(static_cast<int>(map.Units().Count()), std::max(0, units - 3));
    EXPECT_FALSE(Fail().IsOpen()) << "the board is back in play";
}

TEST_F(MissionWindowsTest, AfterALimitRanOutNoContinueIsOfferedEvenForALaterFullBoard) {
    mission.Windows().ShowWindow(WindowType::MissionFailWindow,
                                 {std::any(MissionFailWindowOpenData{FailType::FailMission})});
    EXPECT_FALSE(Shown("Panel/AdContinueButton"));
    // Same scene and no restart: the limit that ran out earlier still rules the continue out,
    // though a full board alone would offer it.
    mission.Windows().ShowWindow(WindowType::MissionFailWindow,
                                 {std::any(MissionFailWindowOpenData{FailType::FullMap})});
    EXPECT_FALSE(Shown("Panel/AdContinueButton"));
    // Shows that the second opening did arrive with its own data, so the hidden button is a
    // decision and not a stale window.
    EXPECT_EQ(Fail().OpenData().failType, FailType::FullMap);
    mission.road.finger->Click(mission.road.Element("Panel/PlayAgainButton"));
    mission.road.host.StepFrames(3);
    EXPECT_TRUE(mission.road.InScene(Core::Const::MissionScene));
    EXPECT_EQ(mission.Windows().GetWindowBase(WindowType::MissionFailWindow), nullptr) << "a fresh scene";
}

// Offline: the win pays, but neither rewarded offer is made.
class OfflineMissionWindowsTest : public MissionWindowsTest {
protected:
    OfflineMissionWindowsTest() : MissionWindowsTest(false) {}
    bool online() const override { return false; }
};

TEST_F(OfflineMissionWindowsTest, TheRewardIsPaidWithoutADoubleAndAFullBoardWithoutAContinue) {
    const int before = mission.Wallet().AmountGems();
    Win(1);
    EXPECT_EQ(mission.Wallet().AmountGems() - before, Reward(mission, 1));
    EXPECT_TRUE(Shown("Panel/RewardContent"));
    EXPECT_FALSE(Shown("Panel/DoubleRewardButton"));
    Restart();
    mission.Windows().ShowWindow(WindowType::MissionFailWindow,
                                 {std::any(MissionFailWindowOpenData{FailType::FullMap})});
    EXPECT_FALSE(Shown("Panel/AdContinueButton"));
}

}  // namespace
}  // namespace Scenes::Testing

namespace Scenes::Testing {
namespace {

TEST(MissionWindowsScreenshot, TheCompleteWindowWithItsStarsAndTheFailWindow) {
    // Builds its own road instead of using the fixture, because the screen size has to be set
    // before the game starts.
    MissionRoad mission(true);
    mission.road.host.Backend().SetScreenSize({540, 960});
    mission.road.StartToMenu();
    mission.WaitUntilOnline();
    mission.PlayMission(1);
    mission.Progress().SaveFinishMission(*mission.Mission(1), 2);
    mission.Windows().ShowWindow(WindowType::MissionCompleteWindow, {std::any(std::pair<int, int>(0, 2))});
    mission.road.host.StepFrames(90);  // the stars have grown in
    const auto size = mission.road.host.Backend().ScreenSize();
    const auto complete =
        TestSupport::Screenshot::CaptureToFile(size, TestSupport::Screenshot::OutputPath("mission-complete.png"));
    // The second star is gold, the third only its grey place.
    const auto second = TestSupport::TouchInjector::ScreenPointOf(mission.road.Element("Panel/Stars/Star2"));
    const Engine::Color gold = TestSupport::Screenshot::PixelAt(*complete, second);
    // Gold has far more red than blue, while a grey has them nearly equal: red 0.9 and blue 0.2
    // pass here, 0.5 and 0.5 do not.
    EXPECT_GT(gold.r, gold.b + 0.3f);
    const auto third = TestSupport::TouchInjector::ScreenPointOf(mission.road.Element("Panel/StarPlaces/Place3"));
    const Engine::Color grey = TestSupport::Screenshot::PixelAt(*complete, third);
    EXPECT_LT(grey.r, grey.b + 0.1f);

    mission.road.host.ProjectContainer().Resolve<Core::SceneProvider>()->RestartCurrentScene();
    mission.road.host.StepFrames(3);
    mission.Windows().ShowWindow(WindowType::MissionFailWindow,
                                 {std::any(MissionFailWindowOpenData{FailType::FullMap})});
    mission.road.host.StepFrames(2);
    TestSupport::Screenshot::CaptureToFile(size, TestSupport::Screenshot::OutputPath("mission-fail.png"));
}

}  // namespace
}  // namespace Scenes::Testing
