// The game-scene banner on the whole program, with the host's simulated ad network.
#include <gtest/gtest.h>

#include "GameRoad.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/services/ads/AdPosition.h"
#include "engine/services/ads/BannerView.h"
#include "src/ads/AdvertisementDataHolder.h"
#include "src/ads/Banner.h"
#include "src/ads/IAdsFacade.h"

namespace Scenes::Testing {
namespace {

// Builds the whole game with the ads online but leaves the start to each test, because some go
// through the menu and one changes the ad state before the board opens.
class BannerTest : public ::testing::Test {
protected:
    // An earlier start has been through the menu, so this is not the player's first.
    BannerTest() : road([](const auto&) { Engine::PlayerPrefs::SetInt(Core::Const::AmountLaunchApp, 1); }) {
        TestSupport::OfflineProbe::SetAdsOnline(true);
    }

    Modules::Ads::Formats::Banner& Banner() {
        return *road.host.ProjectContainer().Resolve<Modules::Ads::Formats::Banner>();
    }
    // The view is null while there is no banner, and an existing one counts as shown only once it
    // has loaded.
    bool BannerShown() {
        const auto& view = Banner().View();
        return view && view->IsLoaded();
    }
    bool AdsStarted() { return road.host.ProjectContainer().Resolve<Ads::IAdsFacade>()->IsInit(); }

    GameRoad road;
};

TEST_F(BannerTest, TheBoardShowsOneBannerAtTheBottomOnceTheAdsHaveStartedAndTheMenuNone) {
    road.StartToMenu();
    ASSERT_TRUE(road.host.StepUntil([this] { return AdsStarted(); }, 120));
    // Thirty further frames give a banner asked for in the menu time to appear.
    road.host.StepFrames(30);
    EXPECT_EQ(Banner().View(), nullptr) << "the menu has no banner";

    road.PlayFromMenu();
    ASSERT_TRUE(road.host.StepUntil([this] { return BannerShown(); }, 60));
    EXPECT_EQ(Banner().View()->Anchor(), Engine::Ads::AdPosition::Bottom);
}

TEST_F(BannerTest, AnAdFreeDayBoughtBeforeTheBoardLeavesItWithoutBannerEvenAfterATurn) {
    road.StartToMenu();
    // Must happen before the board opens, since the board is what asks for the banner.
    road.host.ProjectContainer().Resolve<Core::AdsSystem::AdvertisementDataHolder>()->DeactivateAdOneDay();
    road.PlayFromMenu();
    ASSERT_TRUE(road.host.StepUntil([this] { return AdsStarted(); }, 120));
    // A turn normally brings a new banner, so it is a second occasion for one to appear despite
    // the ad-free day.
    road.host.Backend().SetScreenSize({1920, 1080});
    road.host.StepFrames(60);
    EXPECT_EQ(Banner().View(), nullptr);
}

TEST_F(BannerTest, TurningTheScreenDestroysTheBannerAndShowsANewOne) {
    road.Start();
    ASSERT_TRUE(road.host.StepUntil([this] { return BannerShown(); }, 120));
    // The shared pointer keeps the old view alive, so it can still be asked whether it was
    // destroyed after the game has replaced it.
    const std::shared_ptr<Engine::Ads::BannerView> portrait = Banner().View();

    road.host.Backend().SetScreenSize({1920, 1080});
    ASSERT_TRUE(road.host.StepUntil([&] { return BannerShown() && Banner().View() != portrait; }, 60));
    EXPECT_TRUE(portrait->IsDestroyed());
    EXPECT_TRUE(road.host.Log().Contains("DeviceOrientationManager: CHANGE ORIENTATION: Landscape"));
}

// The default road: the network is there and starts, but the game is offline, so no banner is asked of it.
TEST(BannerRoad, OfflineTheGameReachesTheBoardWithTheAdsStartedAndNoBanner) {
    // Builds its own road because the BannerTest fixture would put the ads online.
    GameRoad road([](const auto&) { Engine::PlayerPrefs::SetInt(Core::Const::AmountLaunchApp, 1); });
    road.Start();
    auto& container = road.host.ProjectContainer();
    // Waiting for the ads to start shows that the missing banner comes from being offline and not
    // from ads that never began.
    ASSERT_TRUE(road.host.StepUntil([&] { return container.Resolve<Ads::IAdsFacade>()->IsInit(); }, 120));
    road.host.StepFrames(30);
    EXPECT_TRUE(road.InGameScene());
    EXPECT_EQ(container.Resolve<Modules::Ads::Formats::Banner>()->View(), nullptr);
}

}  // namespace
}  // namespace Scenes::Testing
