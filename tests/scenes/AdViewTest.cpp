// What a player sees of the ads on the whole program: the full-screen ad over the classic board, played by touches,
// and the banner strip at the board's bottom in both orientations.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameRoad.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Button.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/services/ads/AdNetwork.h"
#include "src/ads/AdPlacements.h"
#include "src/ads/AdScreenView.h"
#include "src/ads/Banner.h"
#include "src/ads/BannerStripView.h"
#include "src/ads/IAdsFacade.h"
#include "src/ads/Interstitial.h"
#include "src/ads/Rewarded.h"
#include "src/frame/TimeManager.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using Engine::Ads::AdFormat;
using Modules::Ads::Formats::Interstitial;
using Modules::Ads::Formats::Rewarded;
using TestSupport::Screenshot;

// Turns seconds of an ad into frames to step: a 2 s ad lasts 120 frames.
constexpr int FramesPerSecond = 60;

class AdViewTest : public ::testing::Test {
protected:
    // An earlier start has been through the menu, so the board asks for its banner.
    AdViewTest() : road([](const auto&) { Engine::PlayerPrefs::SetInt(Core::Const::AmountLaunchApp, 1); }) {
        // Set before SetUp starts the road, so the ads find themselves online from the first
        // frame.
        TestSupport::OfflineProbe::SetAdsOnline(true);
        // Portrait to begin with. The touch positions and the first banner case count on this
        // size.
        road.host.Backend().SetScreenSize({540, 960});
    }

    void SetUp() override {
        road.Start();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can take the
        // ads as initialised and loaded.
        ASSERT_TRUE(road.host.StepUntil([this] { return Facade().IsInit(); }, 120));
        // This is a copy, so the changes take effect only through SetSettings below. The short
        // lengths fix the countdowns the tests expect: a rewarded ad runs 3 s and can be closed
        // after 1 s, an interstitial runs 2 s and can be closed only at its end.
        auto settings = road.host.AdNetwork().Settings();
        settings.Format(AdFormat::Rewarded).lengthMs = 3000;
        settings.Format(AdFormat::Rewarded).closableAfterMs = 1000;
        settings.Format(AdFormat::Interstitial).lengthMs = 2000;
        settings.Format(AdFormat::Interstitial).closableAfterMs = 2000;
        road.host.AdNetwork().SetSettings(settings);
        ASSERT_TRUE(road.host.StepUntil([this] { return RewardedReady() && InterstitialReady(); }, 120));
    }

    Ads::IAdsFacade& Facade() { return *road.host.ProjectContainer().Resolve<Ads::IAdsFacade>(); }
    // An ad that does not exist yet counts as not ready, just like one still loading, so this can
    // be polled from the start.
    bool RewardedReady() {
        const auto& ad = road.host.ProjectContainer().Resolve<Rewarded>()->Ad();
        return ad && ad->IsLoaded();
    }
    Modules::Ads::Formats::Banner& Banner() {
        return *road.host.ProjectContainer().Resolve<Modules::Ads::Formats::Banner>();
    }
    bool InterstitialReady() {
        const auto& ad = road.host.ProjectContainer().Resolve<Interstitial>()->Ad();
        return ad && ad->IsLoaded();
    }

    // Looks through the active scene's roots on each call instead of keeping a pointer, which a
    // change of scene would leave dangling. Throws when no root has the view, as a reference
    // cannot be empty.
    Core::AdsSystem::AdScreenView& Screen() {
        for (Engine::GameObject* root : road.host.ActiveScene().GetRootGameObjects())
            if (auto* view = root->GetComponent<Core::AdsSystem::AdScreenView>()) return *view;
        throw std::logic_error("the scene has no ad view");
    }
    Core::AdsSystem::BannerStripView& Strips() {
        for (Engine::GameObject* root : road.host.ActiveScene().GetRootGameObjects())
            if (auto* view = root->GetComponent<Core::AdsSystem::BannerStripView>()) return *view;
        throw std::logic_error("the scene has no banner view");
    }
    // Finds the label by its path under any root and gives an empty string when there is none.
    std::string Countdown() {
        for (Engine::GameObject* root : road.host.ActiveScene().GetRootGameObjects())
            if (Engine::Transform* found = root->transform().Find("FullScreenAd/Countdown"))
                return found->gameObject().GetComponent<Engine::Text>()->text;
        return "";
    }
    // Asks for activeInHierarchy, so a button under a hidden parent counts as hidden too.
    bool CloseShown() { return Screen().CloseButton()->gameObject().activeInHierarchy(); }
    // Makes the request and steps up to 30 frames until the ad is up, then one more. It returns
    // void because GoogleTest's ASSERT macros work only in void functions.
    void ShowUntilUp(const std::function<void()>& request) {
        request();
        ASSERT_TRUE(road.host.StepUntil([this] { return Screen().IsShown(); }, 30)) << "the ad never came up";
        road.host.Step();
    }
    // Closes the ad as a player would, by a touch on the button, so call it once CloseShown is
    // true. The extra frame at the end comes before the tests look at answers and the time scale.
    void TapClose() {
        road.finger->Click(Screen().CloseButton()->gameObject());
        ASSERT_TRUE(road.host.StepUntil([this] { return !Screen().IsShown(); }, 10)) << "the ad stayed up";
        road.host.Step();
    }

    GameRoad road;
};

TEST_F(AdViewTest, ARewardedAdClosedEarlyPaysNothingAndOneWatchedToTheEndPays) {
    struct Case {
        const char* name;
        int watchFrames;
        const char* countdownBeforeClose;
        Rewarded::CallbackStatus answer;
    };
    // At 60 frames a second, 70 frames are about 1.17 s: past the 1 s when closing is allowed,
    // with 1.83 s left, shown rounded up as 2. 185 frames are about 3.08 s, just past the ad's
    // full 3 s.
    for (const Case& c : {Case{"closed early", 70, "Reward in 2 s", Rewarded::CallbackStatus::Interrupted},
                          Case{"watched to the end", 185, "Reward granted", Rewarded::CallbackStatus::Success}}) {
        SCOPED_TRACE(c.name);
        // The second case needs an ad loaded anew after the first one was shown and closed.
        ASSERT_TRUE(road.host.StepUntil([this] { return RewardedReady(); }, 120));
        std::vector<Rewarded::CallbackStatus> answers;
        ShowUntilUp([&] {
            Facade()
                .ShowRewarded(Core::AdsSystem::AdPlacements::CompleteMissionPopup,
                              [&answers](Rewarded::CallbackStatus status) { answers.push_back(status); })
                .Forget();
        });
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the game stands still under the ad";
        EXPECT_FALSE(CloseShown()) << "a rewarded ad cannot be closed in its first second";
        EXPECT_EQ(Countdown(), "Reward in 3 s");

        road.host.StepFrames(c.watchFrames);
        ASSERT_TRUE(CloseShown());
        if (c.answer == Rewarded::CallbackStatus::Success)
            Screenshot::CaptureToFile(road.host.Backend().ScreenSize(), Screenshot::OutputPath("ad-rewarded.png"));
        EXPECT_EQ(Countdown(), c.countdownBeforeClose);
        // Holds for the watched case as well: the label already says the reward is granted, yet
        // the answer comes only with the close.
        EXPECT_TRUE(answers.empty()) << "nothing is answered while the ad plays";
        TapClose();
        // Comparing whole vectors also checks that the callback ran exactly once.
        EXPECT_EQ(answers, std::vector<Rewarded::CallbackStatus>{c.answer});
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(road.InGameScene());
    }
}

TEST_F(AdViewTest, AnInterstitialClosedReturnsToTheGameWithTheTimeScaleItHad) {
    auto& time = *road.host.ProjectContainer().Resolve<Core::TimeManager>();
    struct Case {
        const char* name;
        bool settingsOpen;
        // The scale expected after the ad: 1 in play, but still 0 when the settings window had
        // paused the game before. An ad that simply put back 1 would fail the second case.
        float timeScale;
    };
    for (const Case& c : {Case{"playing", false, 1.0f}, Case{"settings window open", true, 0.0f}}) {
        SCOPED_TRACE(c.name);
        if (c.settingsOpen) {
            road.finger->Click(road.Element("UpPanel/SettingButton"));
            // Waits for the window's own pause to be counted, so the ad comes up over a game that
            // already stands still.
            ASSERT_TRUE(road.host.StepUntil([&] { return time.AmountCallPause() == 1; }, 30));
        }
        ASSERT_TRUE(road.host.StepUntil([this] { return InterstitialReady(); }, 120));
        std::vector<Interstitial::CallbackStatus> answers;
        ShowUntilUp([&] {
            Facade()
                .ShowInterstitial(Core::AdsSystem::AdPlacements::StartMission,
                                  [&answers](Interstitial::CallbackStatus status) { answers.push_back(status); })
                .Forget();
        });
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(Countdown(), "2");

        // A tap on the game's own button or a stroke across the board under the ad reaches the ad, not the game.
        const int pausesBefore = time.AmountCallPause();
        // The board as it stood under the ad, compared again after the close.
        const std::vector<std::string> board = road.Units();
        road.finger->Click(road.Element("UpPanel/SettingButton"));
        road.Swipe(Core::Game::GameSwipeDirection::Up);
        road.host.StepFrames(2);
        EXPECT_EQ(time.AmountCallPause(), pausesBefore);

        // 100 frames, together with the few spent on the tap and the swipe, stay short of the ad's
        // 120; the next 20 carry it past the end.
        road.host.StepFrames(FramesPerSecond * 2 - 20);
        EXPECT_FALSE(CloseShown()) << "an interstitial's close comes with the end of its countdown";
        road.host.StepFrames(20);
        ASSERT_TRUE(CloseShown());
        EXPECT_EQ(Countdown(), "");
        if (c.settingsOpen) {
            // Turns the screen while the ad is up, and gives it two frames to follow before the
            // picture is taken. This is the last case, so no later one starts in landscape.
            road.host.Backend().SetScreenSize({960, 540});
            road.host.StepFrames(2);
            Screenshot::CaptureToFile({960, 540}, Screenshot::OutputPath("ad-interstitial-landscape.png"));
        }
        TapClose();
        EXPECT_EQ(answers, std::vector<Interstitial::CallbackStatus>{Interstitial::CallbackStatus::Success});
        EXPECT_EQ(Engine::Time::timeScale(), c.timeScale);
        // The ad must leave the pause count as it found it, with the settings window's one pause
        // still standing.
        EXPECT_EQ(time.AmountCallPause(), c.settingsOpen ? 1 : 0);
        // Half a second of play lets a stroke that had been held back show on the board before the
        // comparison.
        road.host.StepFrames(30);
        EXPECT_EQ(road.Units(), board) << "the board moved under the ad";
    }
}

// A finger that came down on an ad and is still down when the ad goes stays the ad's: dragged across the board after
// that it moves nothing, and the board takes the next stroke as usual.
TEST_F(AdViewTest, AFingerHeldOnAnAdThatGoesMovesNoBoardUntilItLifts) {
    ShowUntilUp([&] { Facade().ShowInterstitial(Core::AdsSystem::AdPlacements::StartMission, nullptr).Forget(); });
    const std::vector<std::string> board = road.Units();
    const Engine::Vector2 centre{270.0f, 480.0f};
    road.finger->Down(centre);
    road.finger->Frame();
    // Ends the ad through the network and not by a tap, which would have lifted the finger this
    // test needs to keep down.
    ASSERT_TRUE(road.host.AdNetwork().CloseOnScreenAd(true));
    ASSERT_TRUE(road.host.StepUntil([this] { return !Screen().IsShown(); }, 10)) << "the ad stayed up";
    Engine::Vector2 at = centre;
    // Six moves of 20 by 14 pixels take the finger from (270, 480) to (390, 564), a clear stroke
    // across the board.
    for (int step = 0; step < 6; ++step) {
        at = at + Engine::Vector2{20.0f, 14.0f};
        road.finger->MoveTo(at);
        road.finger->Frame();
    }
    road.finger->Up(at);
    road.finger->Frame();
    road.host.StepFrames(30);
    EXPECT_EQ(road.Units(), board) << "the ad's finger moved the board";

    // Which directions can move anything depends on the board, so each is tried in turn until one
    // ends as a step.
    bool played = false;
    for (const auto direction : {Core::Game::GameSwipeDirection::Right, Core::Game::GameSwipeDirection::Left,
                                 Core::Game::GameSwipeDirection::Up, Core::Game::GameSwipeDirection::Down})
        if (!played) played = road.Play(direction) == GameRoad::TurnEnd::Step;
    EXPECT_TRUE(played) << "the board took no stroke after the ad";
}

TEST_F(AdViewTest, TheBannerIsAStripAtTheBottomThatFollowsTheTurnOfTheScreen) {
    struct Case {
        const char* name;
        Engine::Vector2Int screen;
        const char* picture;
    };
    for (const Case& c :
         {Case{"portrait", {540, 960}, "banner-portrait.png"}, Case{"landscape", {960, 540}, "banner-landscape.png"}}) {
        SCOPED_TRACE(c.name);
        // Holding the old view keeps its address from being reused, so the pointer comparison
        // below can tell a new view from it.
        const std::shared_ptr<Engine::Ads::BannerView> before = Banner().View();
        if (road.host.Backend().ScreenSize() != c.screen) road.host.Backend().SetScreenSize(c.screen);
        ASSERT_TRUE(road.host.StepUntil(
            [&] {
                // Portrait takes any loaded banner. Landscape also asks for a view other than the
                // one before the turn, or the old portrait banner would pass at once.
                const auto& view = Banner().View();
                return view && view->IsLoaded() && (c.screen.x < c.screen.y || view != before);
            },
            90));
        road.host.StepFrames(2);
        ASSERT_EQ(Strips().Strips().size(), 1u) << "one banner, one strip";
        const auto frame = Screenshot::CaptureToFile(c.screen, Screenshot::OutputPath(c.picture));

        // 320 x 50 of the short side's 360, centred on the bottom edge.
        const float scale = std::min(c.screen.x, c.screen.y) / 360.0f;
        // The short side is 540 in both cases, so scale is 1.5 and the strip 480 x 75. Its left
        // edge is at 30 in portrait and at 240 in landscape.
        const float width = 320 * scale, height = 50 * scale, left = (c.screen.x - width) * 0.5f;
        // The picture's orange button sits at the strip's right; above the strip it is gone.
        const Engine::Color button = Engine::Color::FromRgba8(0xFA, 0xA4, 0x31);
        // Four fifths along the strip: x is 414 in portrait and 624 in landscape.
        const float x = left + width * 0.8f;
        // Heights are counted up from the bottom edge here: 48.75 lies within the 75 pixel strip,
        // while 78 in the next check is just above it.
        EXPECT_TRUE(Screenshot::Near(Screenshot::PixelAt(*frame, {x, height * 0.65f}), button, 0.1f));
        EXPECT_FALSE(Screenshot::Near(Screenshot::PixelAt(*frame, {x, height + 3}), button, 0.1f))
            << "the strip is taller than it should be";
        // In portrait this is x = 530, still inside the 540 pixel screen.
        EXPECT_FALSE(Screenshot::Near(Screenshot::PixelAt(*frame, {left + width + 20, height * 0.65f}), button, 0.1f))
            << "the strip is wider than it should be";
    }
}

}  // namespace
}  // namespace Scenes::Testing
