/*
 * Runs the ads facade as the installer wires it, over a test ad network, and checks which requests
 * are probed, forwarded, answered and reloaded. The fixture resolves the facade from a container
 * and replaces the connection probe with one that counts its calls and returns a flag. Tests step
 * frames by hand until start-up completes, make requests, close ads and compare the collected
 * answers and load counts. The probe is set through a static method and outlives a single facade,
 * so each test leaves it removed. The last test asks a local server through the real probe
 * instead.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "src/ads/AdsFacade.h"
#include "src/ads/AdsInstaller.h"
#include "support/LoopbackHttpServer.h"
#include "tests/src/ads/AdsFixture.h"

namespace Modules::Ads {
namespace {

using ::Ads::Data::BannerAnchor;
using Engine::Ads::AdFormat;
using Engine::Ads::AdNetworkSettings;
using Formats::Banner;
using Formats::Interstitial;
using Formats::Rewarded;
using Formats::RewardedInterstitial;
using Testing::Answers;

// The facade over its five controllers, as the installer composes it, with a probe the test controls.
class AdsFacadeTest : public Testing::AdsFixture {
protected:
    AdsFacadeTest() {
        // The probe captures this fixture, so the destructor has to remove it before the fixture
        // is gone.
        AdsFacade::SetConnectionProbe([this] {
            ++_probes;
            return _online;
        });
        DI::AdsInstaller::InstallBindings(*_container);
        _container->Build();
        // The cast is unchecked: it relies on the installer binding the interface to an AdsFacade.
        _facade = std::static_pointer_cast<AdsFacade>(_container->Resolve<::Ads::IAdsFacade>());
    }
    ~AdsFacadeTest() override {
        _container->Dispose();
        _container.reset();
        AdsFacade::SetConnectionProbe(nullptr);
    }

    // Steps frames until the facade reports that it is ready. A failed assertion here leaves only
    // this helper, not the calling test.
    void StartUp() {
        ASSERT_TRUE(_host.FramesUntil([&] { return _facade->IsInit(); }));
    }
    template <typename T>
    std::shared_ptr<T> Get() {
        return _container->Resolve<T>();
    }
    bool OnScreen() { return _host.Network().OnScreenFormat().has_value(); }

    std::shared_ptr<Engine::DiContainer> _container = std::make_shared<Engine::DiContainer>();
    std::shared_ptr<AdsFacade> _facade;
    bool _online = true;
    int _probes = 0;
};

TEST_F(AdsFacadeTest, StartingUpKeepsTheScreenOnAndPreloadsThreeFormats) {
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::Screen::NeverSleep);
    EXPECT_FALSE(_facade->IsInit());
    EXPECT_FALSE(_facade->AdapterStatuses());
    StartUp();
    ASSERT_TRUE(_facade->AdapterStatuses());
    EXPECT_FALSE(_facade->AdapterStatuses()->empty());
    EXPECT_EQ(_facade->CurrentAdConfig().interstitialId, "isomerge-interstitial-main");
    EXPECT_EQ(Get<Interstitial>()->CountLoad(), 1);
    EXPECT_EQ(Get<Rewarded>()->CountLoad(), 1);
    EXPECT_EQ(Get<RewardedInterstitial>()->CountLoad(), 1);
    EXPECT_EQ(Get<Formats::AppOpen>()->CountLoad(), 0) << "app-open ads are not preloaded";
    EXPECT_FALSE(Get<Banner>()->View()) << "nor is a banner made";
    EXPECT_EQ(Get<Banner>()->Config().id, "isomerge-banner-main");
    EXPECT_EQ(_probes, 0) << "the facade's own loads are not probed";
}

TEST_F(AdsFacadeTest, ARequestOfflineEndsWithoutAnAnswer) {
    StartUp();
    _online = false;
    Answers<Rewarded::CallbackStatus> answers;
    Engine::Task<bool> rewarded = _facade->ShowRewarded("FailMission", answers.Callback());
    _facade->ShowBanner("StartMission", BannerAnchor::Bottom, nullptr).Forget();
    // Gives a late answer a hundred frames to turn up before the test concludes that none came.
    _host.Frames(100);
    EXPECT_TRUE(answers.Statuses().empty());
    ASSERT_TRUE(rewarded.IsCompleted());
    EXPECT_FALSE(rewarded.Result()) << "the handle says no answer will come";
    EXPECT_FALSE(OnScreen());
    EXPECT_FALSE(Get<Banner>()->View());
    EXPECT_EQ(_probes, 2);
}

TEST_F(AdsFacadeTest, ARequestBeforeTheStartUpIsForwardedOnceItHasCompleted) {
    Answers<Interstitial::CallbackStatus> answers;
    _facade->ShowInterstitial("StartMission", answers.Callback()).Forget();
    EXPECT_EQ(_probes, 1) << "the probe comes first, on the caller's thread";
    _host.FramesUntil([&] { return _facade->IsInit(); });
    // The preload has only just started, so the request finds nothing loaded.
    EXPECT_EQ(answers.Statuses(), std::vector{Interstitial::CallbackStatus::Failed});
}

TEST_F(AdsFacadeTest, AnInterstitialRequestPlaysThroughAndTheFormatIsReloaded) {
    StartUp();
    ASSERT_TRUE(_host.FramesUntil([&] { return Get<Interstitial>()->Ad()->IsLoaded(); }));
    Answers<Interstitial::CallbackStatus> answers;
    _facade->ShowInterstitial("StartMission", answers.Callback()).Forget();
    ASSERT_TRUE(_host.FramesUntil([&] { return OnScreen(); }));
    const auto shown = Get<Interstitial>()->Ad();
    Answers<Interstitial::CallbackStatus> second;
    // The first ad is still on screen, so this request is turned down before the call returns and
    // no frame has to run for its answer.
    _facade->ShowInterstitial("StartMission", second.Callback()).Forget();
    EXPECT_EQ(second.Statuses(), std::vector{Interstitial::CallbackStatus::DoubleShow}) << "answered during the call";
    EXPECT_EQ(Get<Interstitial>()->Ad(), shown) << "a double show reloads nothing";
    _host.CloseAd(true);
    EXPECT_EQ(answers.Statuses(), std::vector{Interstitial::CallbackStatus::Success});
    ASSERT_TRUE(Get<Interstitial>()->Ad());
    EXPECT_EQ(Get<Interstitial>()->Ad()->GetAdUnitID(), "isomerge-interstitial-main");
    // Reads 1 although start-up had already loaded this format once, so the count does not run on
    // across a completed show.
    EXPECT_EQ(Get<Interstitial>()->CountLoad(), 1);
}

// The reload after the answer waits for the ad on screen to close, then loads the configured unit at once.
TEST_F(AdsFacadeTest, ARewardedRequestIsReloadedAfterARewardOrAnInterruption) {
    StartUp();
    // The first pass shows the preloaded ad and the second the one reloaded after it, so the
    // second also proves that the reloaded ad can be shown.
    for (const bool watched : {true, false}) {
        ASSERT_TRUE(_host.FramesUntil([&] { return Get<Rewarded>()->Ad() && Get<Rewarded>()->Ad()->IsLoaded(); }));
        Answers<Rewarded::CallbackStatus> answers;
        Engine::Task<bool> request = _facade->ShowRewarded("CompleteMissionPopup", answers.Callback());
        // The handle completes during the call, before the ad is awaited on screen. It only
        // promises an answer; the status itself is read after the ad closes.
        ASSERT_TRUE(request.IsCompleted());
        EXPECT_TRUE(request.Result()) << "the answer is on its way";
        ASSERT_TRUE(_host.FramesUntil([&] { return OnScreen(); }));
        _host.CloseAd(watched);
        EXPECT_EQ(answers.Statuses(),
                  std::vector{watched ? Rewarded::CallbackStatus::Success : Rewarded::CallbackStatus::Interrupted});
        ASSERT_TRUE(Get<Rewarded>()->Ad()) << watched;
        EXPECT_EQ(Get<Rewarded>()->Ad()->GetAdUnitID(), "isomerge-rewarded-main");
        EXPECT_EQ(Get<Rewarded>()->CountLoad(), 1) << watched;
    }
}

TEST_F(AdsFacadeTest, WhichAnswersReloadWhichFormat) {
    StartUp();
    _host.Frames(20);
    struct Case {
        const char* name;
        std::function<void()> request;
        std::function<int()> count;
        int expected;
    };
    // Nothing is loaded in a fresh format: each request is answered Failed during the call.
    const std::vector<Case> cases{
        {"rewarded interstitial reloads after every answer",
         [&] {
             Get<RewardedInterstitial>()->Clear();
             _facade->ShowRewardedInterstitial("CompleteMissionPopup", nullptr).Forget();
         },
         [&] { return Get<RewardedInterstitial>()->CountLoad(); }, 2},
        {"interstitial: Failed reloads twice (the facade's and the controller's)",
         [&] {
             Get<Interstitial>()->Clear();
             _facade->ShowInterstitial("StartMission", nullptr).Forget();
         },
         [&] { return Get<Interstitial>()->CountLoad(); }, 2},
    };
    // No frame runs between the request and the count, so both loads have to be started within the
    // call itself.
    for (const Case& c : cases) {
        c.request();
        EXPECT_EQ(c.count(), c.expected) << c.name;
    }
}

TEST_F(AdsFacadeTest, ABannerAtAnAnchorAfterACustomPositionIsAnchored) {
    StartUp();
    Answers<Banner::CallbackStatus> answers;
    _facade->ShowBanner("StartMission", 12, 40, answers.Callback()).Forget();
    EXPECT_EQ(Get<Banner>()->View()->CustomPosition(), (Engine::Vector2Int{12, 40}));
    _facade->ShowBanner("StartMission", BannerAnchor::Bottom, answers.Callback()).Forget();
    // All three requests of this test answer into one list. The first has not been answered yet,
    // so the refusal of the second is the only entry.
    EXPECT_EQ(answers.Statuses(), std::vector{Banner::CallbackStatus::DoubleShow});
    // x was 12 from the first request; the refused one has already replaced it with -1.
    EXPECT_EQ(Get<Banner>()->Config().x, -1) << "the position is written even when the banner is busy";
    // Once the busy banner is gone the same anchored request goes through, and the new view has to
    // sit at the anchor rather than at 12,40.
    _facade->DestroyBanner();
    _facade->ShowBanner("StartMission", BannerAnchor::Bottom, answers.Callback()).Forget();
    EXPECT_EQ(Get<Banner>()->View()->Anchor(), Engine::Ads::AdPosition::Bottom);
    _host.FramesUntil([&] { return answers.Statuses().size() == 3; });
    EXPECT_EQ(answers.Statuses().back(), Banner::CallbackStatus::Success);
    // Holding the controller keeps it alive past the disposal, so that its view can still be
    // checked.
    const auto banner = Get<Banner>();
    // The fixture's destructor disposes this container a second time, so disposal has to bear
    // being repeated.
    _container->Dispose();
    EXPECT_FALSE(banner->View()) << "disposal destroys the banner";
}

TEST_F(AdsFacadeTest, DestroyingTheBannerBeforeTheStartUpDoesNothing) {
    _facade->DestroyBanner();
    EXPECT_FALSE(Get<Banner>()->View());
    EXPECT_EQ(_probes, 0);
}

TEST_F(AdsFacadeTest, EveryPlacementMayShowWithoutABlackList) {
    StartUp();
    for (const char* placement : {"StartMission", "FailMission", ""}) EXPECT_TRUE(_facade->CanShowPlacement(placement));
}

TEST_F(AdsFacadeTest, AProbeThatThrowsCountsAsOffline) {
    // Replaces the fixture's probe for this test. The exception has to become false inside
    // HasInternetConnection and not reach the caller.
    AdsFacade::SetConnectionProbe([]() -> bool { throw std::runtime_error("no route"); });
    EXPECT_FALSE(AdsFacade::HasInternetConnection());
}

// Settings whose ads probe asks a local server, read by the facades made while it lives.
class ProbeSettings {
public:
    explicit ProbeSettings(const std::string& probeAddress) {
        // mkdtemp overwrites the X characters in place, so it needs a writable string and not a
        // literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "isomerge-probe-XXXXXX").string();
        _folder = ::mkdtemp(pattern.data());
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the settings are reloaded.
        std::ofstream(_folder / Engine::Settings::FileName)
            << R"({"ads": {"probeAddress": ")" << probeAddress << R"(", "probeTimeoutMs": 5000, "units": {
            "banner": "b", "appOpen": "o", "interstitial": "i", "rewarded": "r", "rewardedInterstitial": "ri"}}})";
        Engine::Resources::SetExtraFolder(_folder);
        Engine::Settings::Reload();
    }
    ~ProbeSettings() {
        // The folder is taken out first, then the settings are read again without it, and only
        // then is it deleted.
        Engine::Resources::SetExtraFolder(std::nullopt);
        Engine::Settings::Reload();
        std::filesystem::remove_all(_folder);
    }
    // A copy's destructor would delete the folder while the original still relies on it.
    ProbeSettings(const ProbeSettings&) = delete;
    ProbeSettings& operator=(const ProbeSettings&) = delete;

private:
    std::filesystem::path _folder;
};

// The real probe of a show request is a GET answered on the frame loop: the call returns before any answer, the
// frames go on while the probe waits, and the request is forwarded once the address has answered.
TEST_F(AdsFacadeTest, AShowRequestProbesWithoutHoldingUpTheFrame) {
    // Declared ahead of the settings, which need its address, and so destroyed after them. The 204
    // reply has no body but still counts as being online, since the request is forwarded.
    TestSupport::LoopbackHttpServer server(204);
    ProbeSettings settings(server.Url());
    AdsFacade::SetConnectionProbe(nullptr);
    // A second container is built because the fixture's facade was made before these settings were
    // in place.
    auto container = std::make_shared<Engine::DiContainer>();
    DI::AdsInstaller::InstallBindings(*container);
    container->Build();
    const auto facade = container->Resolve<::Ads::IAdsFacade>();
    ASSERT_TRUE(_host.FramesUntil([&] { return facade->IsInit(); }));
    const auto rewarded = container->Resolve<Rewarded>();
    ASSERT_TRUE(_host.FramesUntil([&] { return rewarded->Ad() && rewarded->Ad()->IsLoaded(); }));

    Answers<Rewarded::CallbackStatus> answers;
    facade->ShowRewarded("FailMission", answers.Callback()).Forget();
    EXPECT_FALSE(rewarded->IsBusy()) << "the show waits for the probe's answer";
    bool forwarded = false;
    // Each waiting round sleeps 2000 microseconds, so 500 rounds allow about one second, well
    // under the 5000 in probeTimeoutMs.
    for (int frame = 0; frame < 500 && !forwarded; ++frame) {
        _host.Frame();
        forwarded = rewarded->IsBusy();
        if (!forwarded) ::usleep(2000);  // the server answers in real time
    }
    EXPECT_TRUE(forwarded);
    // A single request also shows that start-up and preloading did not ask the address.
    EXPECT_EQ(server.Requests(), 1);
    container->Dispose();
}

}  // namespace
}  // namespace Modules::Ads
