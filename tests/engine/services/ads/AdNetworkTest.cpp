/*
 * Runs the ad objects against a simulated ad network and checks which events they raise, in what
 * order, with which codes and on which thread. Time passes when a test advances the network's
 * clock or runs frames on the host, so delays can be checked to the millisecond. Handlers run on
 * the network's thread: a Recorder collects events under a lock, and several tests use atomics for
 * their flags. The usual path is to subscribe, load, let time pass, show, close, and then compare
 * the whole list of events.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/ads/AppOpenAd.h"
#include "engine/services/ads/BannerView.h"
#include "engine/services/ads/InterstitialAd.h"
#include "engine/services/ads/MobileAds.h"
#include "engine/services/ads/RewardedAd.h"
#include "engine/services/ads/RewardedInterstitialAd.h"
#include "support/AdNetworkHost.h"

namespace Engine::Ads {
namespace {

using Testing::AdNetworkHost;

// What one ad object raised, in order, and on which threads; events arrive on the network's thread.
class Recorder {
public:
    // Stores the event and its thread under one lock, so the two lists stay the same length and in
    // the same order.
    void Add(std::string event) {
        std::lock_guard lock(_mutex);
        _events.push_back(std::move(event));
        _threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so a test can compare it while the network's thread goes
    // on adding.
    std::vector<std::string> Events() const {
        std::lock_guard lock(_mutex);
        return _events;
    }
    // Gives false when nothing was recorded, so a test cannot pass because no event came.
    bool AllOffThread(std::thread::id main) const {
        std::lock_guard lock(_mutex);
        for (const auto id : _threads)
            if (id == main) return false;
        return !_threads.empty();
    }

    // Filled by Record. The handlers keep a reference to this recorder, so it has to stay where it
    // is while they are subscribed; tests declare it before the ad.
    std::vector<Engine::ScopedSubscription> subscriptions;

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex _mutex;
    std::vector<std::string> _events;
    std::vector<std::thread::id> _threads;
};

std::string Describe(const AdError& error) {
    // Record puts "load " or "show " in front, so an error with code 2 on a show reads "show
    // failed 2".
    return "failed " + std::to_string(error.GetCode());
}

// Called before LoadAd, so that the load's own answer is recorded as well.
void Record(InterstitialAd& ad, Recorder& recorder) {
    recorder.subscriptions.push_back(ad.OnAdLoaded.Subscribe([&recorder] { recorder.Add("loaded"); }));
    recorder.subscriptions.push_back(
        ad.OnAdFailedToLoad.Subscribe([&recorder](const AdError& e) { recorder.Add("load " + Describe(e)); }));
    recorder.subscriptions.push_back(ad.OnAdOpening.Subscribe([&recorder] { recorder.Add("opening"); }));
    recorder.subscriptions.push_back(ad.OnAdClosed.Subscribe([&recorder] { recorder.Add("closed"); }));
    recorder.subscriptions.push_back(
        ad.OnAdFailedToShow.Subscribe([&recorder](const AdError& e) { recorder.Add("show " + Describe(e)); }));
    recorder.subscriptions.push_back(ad.OnPaidEvent.Subscribe([&recorder](const AdValue&) { recorder.Add("paid"); }));
}

// Notes neither failures nor payments, so the expected lists for rewarded ads hold no "paid",
// unlike those for interstitials.
void Record(RewardedAd& ad, Recorder& recorder) {
    recorder.subscriptions.push_back(ad.OnAdLoaded.Subscribe([&recorder] { recorder.Add("loaded"); }));
    recorder.subscriptions.push_back(ad.OnAdOpening.Subscribe([&recorder] { recorder.Add("opening"); }));
    recorder.subscriptions.push_back(
        ad.OnUserEarnedReward.Subscribe([&recorder](const Reward&) { recorder.Add("reward"); }));
    recorder.subscriptions.push_back(ad.OnAdClosed.Subscribe([&recorder] { recorder.Add("closed"); }));
}

class AdNetworkTest : public ::testing::Test {
protected:
    // Gives back an ad ready to show. The recorder already holds "loaded" by then, which is why
    // the expected lists begin with it.
    std::shared_ptr<InterstitialAd> LoadedInterstitial(Recorder& recorder) {
        auto ad = std::make_shared<InterstitialAd>("unit");
        Record(*ad, recorder);
        ad->LoadAd({});
        _host.FramesUntil([&] { return ad->IsLoaded(); });
        return ad;
    }

    std::shared_ptr<RewardedAd> LoadedRewarded(Recorder& recorder) {
        auto ad = std::make_shared<RewardedAd>("unit");
        Record(*ad, recorder);
        ad->LoadAd({});
        _host.FramesUntil([&] { return ad->IsLoaded(); });
        return ad;
    }

    // Ads and recorders are locals of the test bodies, so they end before this host does.
    AdNetworkHost _host;
    // Taken on the thread that runs the tests, for comparison with the threads that handlers run
    // on.
    const std::thread::id _main = std::this_thread::get_id();
};

TEST_F(AdNetworkTest, ALoadIsAnsweredAfterItsDelayOnTheNetworksThread) {
    Recorder recorder;
    auto ad = std::make_shared<InterstitialAd>("unit");
    Record(*ad, recorder);
    ad->LoadAd({});
    // The load delay is 200 ms: nothing may come at 199, and the next millisecond brings the
    // answer. The events are read straight after Advance, so the test relies on it returning only
    // once the due events have been raised.
    _host.Network().Advance(199);
    EXPECT_TRUE(recorder.Events().empty());
    EXPECT_FALSE(ad->IsLoaded());
    _host.Network().Advance(1);
    EXPECT_EQ(recorder.Events(), std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_TRUE(recorder.AllOffThread(_main));
}

TEST_F(AdNetworkTest, FailedLoadsCarryTheirCodes) {
    struct Case {
        const char* name;
        double fill;
        double failure;
        std::string unit;
        int code;
    };
    // Each case leaves one cause of failure: a fill rate of 0, a failure rate of 1 with a sure
    // fill, and an empty unit id with both rates in the ad's favour.
    for (const Case& c : {Case{"no fill", 0.0, 0.0, "unit", AdError::NoFill},
                          Case{"network error", 1.0, 1.0, "unit", AdError::NetworkError},
                          Case{"no unit id", 1.0, 0.0, "", AdError::InvalidRequest}}) {
        // Both rates are set in every round, so none carries over from the case before.
        _host.Change([&](AdNetworkSettings& s) {
            s.Format(AdFormat::Rewarded).fillRate = c.fill;
            s.Format(AdFormat::Rewarded).loadFailureRate = c.failure;
        });
        // Empty until an answer comes, so a load that is never answered differs from every code.
        std::optional<int> code;
        auto ad = std::make_shared<RewardedAd>(c.unit);
        const Engine::ScopedSubscription failed =
            ad->OnAdFailedToLoad.Subscribe([&code](const AdError& e) { code = e.GetCode(); });
        ad->LoadAd({});
        _host.Network().Advance(200);
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_FALSE(ad->IsLoaded()) << c.name;
    }
}

// The same seed serves the same run of fills and misses; the game's runs can be replayed.
TEST_F(AdNetworkTest, TheSeededSourceReplaysTheSameFills) {
    // Builds a network of its own for each call, so the draws start from the seed and owe nothing
    // to the host's network. Each of the 32 draws adds one sign, and equal strings mean the same
    // results in the same order.
    auto fills = [](std::uint32_t seed) {
        auto settings = AdNetworkHost::QuietSettings();
        settings.seed = seed;
        settings.Format(AdFormat::Interstitial).fillRate = 0.5;
        AdNetwork network(settings, AdNetwork::Clock::Manual);
        std::string run;
        for (int i = 0; i < 32; ++i) run += network.DrawLoad(AdFormat::Interstitial, "unit") ? '-' : '+';
        return run;
    };
    EXPECT_EQ(fills(11), fills(11));
    EXPECT_NE(fills(11), fills(12));
    // Both signs must occur at a rate of 0.5; a source with one constant answer would otherwise
    // pass the replay check.
    EXPECT_NE(fills(11).find('+'), std::string::npos);
    EXPECT_NE(fills(11).find('-'), std::string::npos);
}

TEST_F(AdNetworkTest, AShownAdOpensPaysAndClosesWhenTheViewerClosesIt) {
    Recorder recorder;
    auto ad = LoadedInterstitial(recorder);
    ad->Show();
    _host.Frames(2);
    EXPECT_EQ(_host.Network().OnScreenFormat(), AdFormat::Interstitial);
    // Closing returns true only while an ad is there to close, as the second call below shows.
    EXPECT_TRUE(_host.CloseAd(true));
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"loaded", "opening", "paid", "closed"}));
    EXPECT_FALSE(_host.Network().OnScreenFormat());
    EXPECT_FALSE(_host.CloseAd(true)) << "nothing is left on screen";
}

TEST_F(AdNetworkTest, ShowsThatCannotHappenFailWithTheirCodes) {
    Recorder unloaded;
    auto notReady = std::make_shared<InterstitialAd>("unit");
    Record(*notReady, unloaded);
    // Shown without a load: code 2.
    notReady->Show();
    _host.Frames(3);
    EXPECT_EQ(unloaded.Events(), std::vector<std::string>{"show failed 2"});

    Recorder shown;
    auto first = LoadedInterstitial(shown);
    first->Show();
    // The second call comes before a frame has passed. The first still opens and pays, and the
    // second fails with code 1 without ending it.
    first->Show();
    _host.Frames(3);
    EXPECT_EQ(shown.Events(), (std::vector<std::string>{"loaded", "opening", "paid", "show failed 1"}));

    Recorder second;
    auto other = LoadedInterstitial(second);
    // The first ad is still on screen, so this show is refused with code 4.
    other->Show();
    _host.Frames(3);
    EXPECT_EQ(second.Events(), (std::vector<std::string>{"loaded", "show failed 4"})) << "one full-screen ad at a time";
    // Clears the screen, so that the next failure cannot come from an ad already there.
    _host.CloseAd(true);

    // The rate of 1 makes the show fail for certain, and the code reported is the one set here.
    // The ad was loaded before the change, so shows follow the current settings.
    _host.Change([](AdNetworkSettings& s) {
        s.Format(AdFormat::Interstitial).showFailureRate = 1.0;
        s.Format(AdFormat::Interstitial).showErrorCode = 3;
    });
    other->Show();
    _host.Frames(3);
    EXPECT_EQ(second.Events().back(), "show failed 3");
}

TEST_F(AdNetworkTest, ARewardedAdGrantsItsRewardOnlyWhenWatchedToTheEnd) {
    for (const bool watched : {true, false}) {
        Recorder recorder;
        auto ad = LoadedRewarded(recorder);
        ad->Show();
        _host.Frames(3);
        // The flag says whether the ad was watched to its end. The reward has to come before
        // "closed", so a handler for closing can already know of it.
        _host.CloseAd(watched);
        const std::vector<std::string> expected =
            watched ? std::vector<std::string>{"loaded", "opening", "reward", "closed"}
                    : std::vector<std::string>{"loaded", "opening", "closed"};
        EXPECT_EQ(recorder.Events(), expected) << (watched ? "watched" : "closed early");
    }
}

TEST_F(AdNetworkTest, TheSimulatedViewerClosesAnAdAfterItsTime) {
    // The network closes the ad by itself after 1000 ms. The test brackets that moment: the ad is
    // still up 40 frames after Show and gone after 60.
    _host.Change([](AdNetworkSettings& s) { s.closeAfterMs = 1000; });
    std::atomic<bool> rewarded = false;
    std::atomic<bool> dismissed = false;
    std::shared_ptr<RewardedInterstitialAd> loaded;
    RewardedInterstitialAd::LoadAd(
        "unit", {},
        [&](std::shared_ptr<RewardedInterstitialAd> ad, const std::optional<AdError>&) { loaded = std::move(ad); });
    _host.Frames(10);
    ASSERT_TRUE(loaded);
    // The ad exists only once its load has completed, so this is the first chance to subscribe.
    const Engine::ScopedSubscription dismissal =
        loaded->OnAdDidDismissFullScreenContent.Subscribe([&] { dismissed = true; });
    loaded->Show([&](const Reward&) { rewarded = true; });
    _host.Frames(40);
    EXPECT_FALSE(dismissed);
    _host.Frames(20);
    // An ad left to run until the simulated viewer closes it counts as watched.
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(dismissed);
}

TEST_F(AdNetworkTest, ADestroyedAdRaisesNothingMore) {
    Recorder recorder;
    auto ad = std::make_shared<InterstitialAd>("unit");
    Record(*ad, recorder);
    ad->LoadAd({});
    // Two frames are too few for the load to be answered, so Destroy falls between the request and
    // its answer. The 20 frames after it go past the delay, and the answer must not reach the
    // handlers.
    _host.Frames(2);
    ad->Destroy();
    _host.Frames(20);
    EXPECT_TRUE(recorder.Events().empty());
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdNetworkTest, CompletionsGiveTheLoadedAdOrTheError) {
    std::shared_ptr<AppOpenAd> loaded;
    std::optional<int> code;
    AppOpenAd::LoadAd("unit", ScreenOrientation::Landscape, {},
                      [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> e) {
                          loaded = std::move(ad);
                          if (e) code = e->GetCode();
                      });
    _host.Frames(10);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsLoaded());
    // The orientation given to LoadAd stays with the ad it delivers.
    EXPECT_EQ(loaded->Orientation(), ScreenOrientation::Landscape);
    EXPECT_FALSE(code);

    _host.Change([](AdNetworkSettings& s) { s.Format(AdFormat::AppOpen).fillRate = 0.0; });
    // From here an empty pointer is expected, which by itself could also mean that no completion
    // ran. The code checked at the end tells the two apart.
    loaded.reset();
    AppOpenAd::LoadAd("unit", ScreenOrientation::Landscape, {},
                      [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> e) {
                          loaded = std::move(ad);
                          if (e) code = e->GetCode();
                      });
    _host.Frames(10);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(code, AdError::NoFill);
}

TEST_F(AdNetworkTest, StartUpCompletesAfterItsDelayOnTheNetworksThread) {
    std::atomic<bool> started = false;
    std::thread::id on;
    std::map<std::string, AdapterStatus> adapters;
    MobileAds::Initialize([&](const InitializationStatus& status) {
        on = std::this_thread::get_id();
        adapters = status.getAdapterStatusMap();
        // Set last, so once the test sees it true, the thread id and the adapter map are complete.
        started = true;
    });
    // The start-up delay is 100 ms: still waiting at 99, done at 100.
    _host.Network().Advance(99);
    EXPECT_FALSE(started);
    _host.Network().Advance(1);
    // Stops the test here on failure, since the values below are filled only by the callback.
    ASSERT_TRUE(started);
    EXPECT_NE(on, _main);
    ASSERT_EQ(adapters.size(), 1u);
    EXPECT_EQ(adapters.begin()->second.InitializationState, AdapterStatus::State::Ready);
}

TEST_F(AdNetworkTest, BannerViewsLoadAtTheirAnchorOrPosition) {
    std::atomic<int> loads = 0;
    // One view is given an anchor and the other a pair of coordinates; both must load the same
    // way.
    auto anchored = std::make_shared<BannerView>("banner", AdSize(320, 50), AdPosition::Bottom);
    auto placed =
        std::make_shared<BannerView>("banner", AdSize::GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(600), 0, 0);
    std::vector<Engine::ScopedSubscription> loading;
    for (auto* view : {anchored.get(), placed.get()}) {
        loading.push_back(view->OnAdLoaded.Subscribe([&loads] { ++loads; }));
        view->LoadAd({});
    }
    _host.Frames(10);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(anchored->Anchor(), AdPosition::Bottom);
    // A view placed by coordinates has no anchor.
    EXPECT_FALSE(placed->Anchor());
    EXPECT_EQ(placed->Size().SizeType(), AdSize::Type::AnchoredAdaptive);
    EXPECT_EQ(placed->Size().Width(), 600);
}

// The close button of the ad's view: refused until the ad may be closed; a rewarded ad pays only for its whole length.
TEST_F(AdNetworkTest, TheViewersCloseIsRefusedUntilAllowedAndPaysOnlyForTheWholeLength) {
    // Closing is allowed from 400 ms and the reward is due from 1000 ms.
    _host.Change([](AdNetworkSettings& s) {
        s.Format(AdFormat::Rewarded).lengthMs = 1000;
        s.Format(AdFormat::Rewarded).closableAfterMs = 400;
    });
    struct Case {
        int closeAtMs;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{400, {"loaded", "opening", "closed"}}, Case{1000, {"loaded", "opening", "reward", "closed"}}}) {
        Recorder recorder;
        auto ad = LoadedRewarded(recorder);
        ad->Show();
        // Stops at the first frame that has the ad on screen, where its elapsed time is still 0.
        ASSERT_TRUE(_host.FramesUntil([&] { return _host.Network().OnScreen().has_value(); }));
        EXPECT_EQ(_host.Network().OnScreen()->elapsedMs, 0);
        // A refused tap must also leave the ad up, as it is read again below.
        EXPECT_FALSE(_host.Network().TapClose()) << "the close button is not there yet";
        _host.Network().Advance(c.closeAtMs);
        // Copied before the tap, because nothing is on screen afterwards.
        const OnScreenAd shown = *_host.Network().OnScreen();
        EXPECT_EQ(shown.elapsedMs, c.closeAtMs);
        EXPECT_TRUE(shown.MayClose());
        EXPECT_EQ(shown.WatchedToEnd(), c.closeAtMs >= 1000);
        EXPECT_TRUE(_host.Network().TapClose());
        // Gives the close a frame to reach the recorder.
        _host.Frame();
        EXPECT_EQ(recorder.Events(), c.expected) << "closed at " << c.closeAtMs;
        EXPECT_FALSE(_host.Network().OnScreen());
    }
}

TEST_F(AdNetworkTest, OnlyLoadedBannersThatLiveAreListedAsShown) {
    _host.Change([](AdNetworkSettings& s) { s.Format(AdFormat::Banner).fillRate = 1.0; });
    auto top = std::make_shared<BannerView>("unit", AdSize(320, 50), AdPosition::Top);
    // An empty unit id is refused as an invalid request, so this banner never loads.
    auto unfilled = std::make_shared<BannerView>("", AdSize(320, 50), AdPosition::Bottom);
    auto custom = std::make_shared<BannerView>("unit", AdSize(320, 50), 0, 0);
    for (const auto& banner : {top, unfilled, custom}) banner->LoadAd({});
    // A second load of the same banner must not list it twice.
    top->LoadAd({});
    EXPECT_TRUE(_host.Network().ShownBanners().empty()) << "nothing is drawn before it has loaded";
    _host.Frames(15);
    // The order counts too: top comes before custom, and the unfilled one is left out.
    EXPECT_EQ(_host.Network().ShownBanners(), (std::vector<std::shared_ptr<BannerView>>{top, custom}));
    // Two ways off the list: top is destroyed while the test still holds it, and custom loses the
    // test's last reference. The second works only if the network does not keep banners alive
    // itself.
    top->Destroy();
    custom.reset();
    EXPECT_TRUE(_host.Network().ShownBanners().empty());
}

}  // namespace
}  // namespace Engine::Ads
