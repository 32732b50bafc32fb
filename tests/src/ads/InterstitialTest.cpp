/*
 * Takes an interstitial through loading, showing, closing and failing against a simulated ad
 * network. The network raises its events off the main thread, and the answers come out in the
 * host's frames, so tests set the network's rates first, act, and then step frames. A load that
 * fails is tried again after a wait in game time, with CountLoad as the attempt counter, while no
 * fill ends the attempts at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "src/ads/Interstitial.h"
#include "tests/src/ads/AdsFixture.h"

namespace Modules::Ads::Formats {
namespace {

using Status = Interstitial::CallbackStatus;
using Engine::Ads::AdFormat;
using Engine::Ads::AdNetworkSettings;
using Testing::Answers;

class InterstitialTest : public Testing::AdsFixture {
protected:
    // A failed ASSERT leaves only this helper and the calling test goes on. Ad() is tested before
    // IsLoaded because it can be null.
    void LoadAndWait() {
        _interstitial.Load("interstitial-unit");
        ASSERT_TRUE(_host.FramesUntil([&] { return _interstitial.Ad() && _interstitial.Ad()->IsLoaded(); }));
    }
    // Returns once the network reports an ad on screen, as the opening takes some frames after
    // Show.
    void ShowAndOpen(Answers<Status>& answers) {
        _interstitial.Show("StartMission", answers.Callback());
        ASSERT_TRUE(_host.FramesUntil([&] { return _host.Network().OnScreenFormat().has_value(); }));
    }
    // NoFill is produced by a fill rate of 0; any other code is produced by full fill with every
    // load failing. The code itself is not passed on. The rates stay in force until changed again.
    void FailLoads(int code) {
        _host.Change([code](AdNetworkSettings& s) {
            s.Format(AdFormat::Interstitial).fillRate = code == Engine::Ads::AdError::NoFill ? 0.0 : 1.0;
            s.Format(AdFormat::Interstitial).loadFailureRate = code == Engine::Ads::AdError::NoFill ? 0.0 : 1.0;
        });
    }

    Interstitial _interstitial;
};

TEST_F(InterstitialTest, AShownAdAnswersSuccessWhenClosedOnTheMainThread) {
    LoadAndWait();
    Answers<Status> answers;
    ShowAndOpen(answers);
    EXPECT_TRUE(_interstitial.IsBusy());
    EXPECT_TRUE(answers.Statuses().empty()) << "nothing is answered while the ad is on screen";
    _host.Network().CloseOnScreenAd(true);
    // Lets the network finish its work, so that the empty answer list below can only mean that the
    // event waits for a frame.
    _host.Network().WaitUntilIdle();
    EXPECT_TRUE(answers.Statuses().empty()) << "the network's event waits for the main thread's update step";
    _host.Frame();
    EXPECT_EQ(answers.Statuses(), std::vector{Status::Success});
    EXPECT_TRUE(answers.OnMainThread());
    EXPECT_FALSE(_interstitial.IsBusy());
    EXPECT_FALSE(_interstitial.Ad());
    // Closing resets the counter and starts no new load by itself.
    EXPECT_EQ(_interstitial.CountLoad(), 0);
}

TEST_F(InterstitialTest, ARequestWhileAnotherIsOnScreenIsADoubleShowAndChangesNothing) {
    LoadAndWait();
    Answers<Status> first;
    ShowAndOpen(first);
    const auto ad = _interstitial.Ad();
    Answers<Status> second;
    // The second request must leave the running one alone: the ad stays the same and closing it
    // answers just the first callback.
    _interstitial.Show("StartMission", second.Callback());
    EXPECT_EQ(second.Statuses(), std::vector{Status::DoubleShow}) << "answered during the call";
    EXPECT_EQ(_interstitial.Ad(), ad);
    _host.CloseAd(true);
    EXPECT_EQ(first.Statuses(), std::vector{Status::Success});
    EXPECT_EQ(second.Statuses(), std::vector{Status::DoubleShow});
}

TEST_F(InterstitialTest, AShowWithNothingLoadedAnswersFailedThenLoadsTheLastUnit) {
    LoadAndWait();
    _interstitial.Ad()->Destroy();  // as if it had gone stale
    Answers<Status> answers;
    _interstitial.Show("StartMission", answers.Callback());
    EXPECT_EQ(answers.Statuses(), std::vector{Status::Failed});
    EXPECT_FALSE(_interstitial.IsBusy());
    // The counter was 1 after the first load, which a success does not reset, and the reload
    // started inside Show makes it 2.
    EXPECT_EQ(_interstitial.CountLoad(), 2);
    EXPECT_EQ(_interstitial.Ad()->GetAdUnitID(), "interstitial-unit");
    EXPECT_TRUE(_host.FramesUntil([&] { return _interstitial.Ad()->IsLoaded(); }));
}

// Attempts at 0, 1.5, 3 and 4.5 s of game time plus each load's 0.2 s; the fourth failure gives up.
TEST_F(InterstitialTest, FourFailedLoadsRetryOnGameTimeThenGiveUp) {
    FailLoads(Engine::Ads::AdError::NetworkError);
    std::vector<double> attempts;
    _interstitial.Load("interstitial-unit");
    attempts.push_back(Engine::Time::time());
    auto ad = _interstitial.Ad();
    // The limit of 600 frames is 12 s at 0.02 s a frame, well beyond the 5.3 s that four loads of
    // 0.2 s and three waits of 1.5 s take.
    for (int frame = 0; frame < 600 && _interstitial.CountLoad() != 0; ++frame) {
        _host.Frame();
        // A different ad that is not null marks a new attempt.
        if (_interstitial.Ad() != ad && _interstitial.Ad()) {
            ad = _interstitial.Ad();
            attempts.push_back(Engine::Time::time());
        }
    }
    ASSERT_EQ(attempts.size(), 4u);
    // The gap is the 0.2 s load plus the 1.5 s wait. The tolerance allows for times being seen
    // only at whole frames.
    for (std::size_t i = 1; i < attempts.size(); ++i) EXPECT_NEAR(attempts[i] - attempts[i - 1], 1.7, 0.05) << i;
    EXPECT_EQ(_interstitial.CountLoad(), 0);
    EXPECT_FALSE(_interstitial.Ad()) << "giving up clears the format";
    // 4 s, longer than a retry wait, so a retry still pending would show up.
    _host.Frames(200);
    EXPECT_FALSE(_interstitial.Ad()) << "and nothing more is tried";
}

TEST_F(InterstitialTest, NoFillGivesUpAtOnce) {
    FailLoads(Engine::Ads::AdError::NoFill);
    _interstitial.Load("interstitial-unit");
    // 0.3 s is enough for the 0.2 s load to fail but not for a retry. A format waiting to retry
    // would still count 1, so the 0 below means it gave up.
    _host.Frames(15);
    EXPECT_EQ(_interstitial.CountLoad(), 0);
    EXPECT_FALSE(_interstitial.Ad());
}

TEST_F(InterstitialTest, ARetryWaitStandsStillWhileTheGameIsPaused) {
    FailLoads(Engine::Ads::AdError::NetworkError);
    _interstitial.Load("interstitial-unit");
    _host.Frames(15);  // the first load has failed; the retry wait runs
    Engine::Time::SetTimeScale(0.0f);
    // These frames would cover the 1.5 s wait four times over if it ran on real time.
    _host.Frames(300);
    EXPECT_EQ(_interstitial.CountLoad(), 1) << "six seconds of a pausing window";
    Engine::Time::SetTimeScale(1.0f);
    // About 0.1 s of the wait had passed before the pause, so the remaining 1.4 s, or 70 frames,
    // fits in the 80 allowed.
    EXPECT_TRUE(_host.FramesUntil([&] { return _interstitial.CountLoad() == 2; }, 80));
}

// The format must not stay busy after a show failure: the request ends with Failed, and a fresh ad is loaded.
TEST_F(InterstitialTest, AShowFailureEndsTheRequestAndReloadsUnlessNoFill) {
    struct Case {
        int code;
        bool reloads;
    };
    for (const Case c : {Case{0, true}, Case{3, false}}) {
        // A new controller for each case, so no ad or load count is carried over.
        Interstitial interstitial;
        // Undoes the rate of 1.0 that the previous case left in the shared network settings.
        _host.Change([](AdNetworkSettings& s) { s.Format(AdFormat::Interstitial).showFailureRate = 0.0; });
        interstitial.Load("interstitial-unit");
        ASSERT_TRUE(_host.FramesUntil([&] { return interstitial.Ad()->IsLoaded(); }));
        _host.Change([&](AdNetworkSettings& s) {
            s.Format(AdFormat::Interstitial).showFailureRate = 1.0;
            s.Format(AdFormat::Interstitial).showErrorCode = c.code;
        });
        Answers<Status> answers;
        interstitial.Show("StartMission", answers.Callback());
        ASSERT_TRUE(_host.FramesUntil([&] { return !answers.Statuses().empty(); })) << c.code;
        EXPECT_EQ(answers.Statuses(), std::vector{Status::Failed}) << c.code;
        EXPECT_FALSE(interstitial.IsBusy()) << c.code;
        // After code 0 a new ad is already held when the answer arrives; after code 3 there is
        // none.
        EXPECT_EQ(interstitial.Ad() != nullptr, c.reloads) << c.code;
        Answers<Status> next;
        interstitial.Show("StartMission", next.Callback());
        // The next answer may be Failed, as no frame has run to load an ad. What matters is that
        // the ended request no longer blocks the format.
        EXPECT_NE(next.Statuses(), std::vector{Status::DoubleShow}) << c.code;
    }
}

TEST_F(InterstitialTest, AnEventAfterTheControllerWentTouchesNothing) {
    auto interstitial = std::make_unique<Interstitial>();
    interstitial->Load("interstitial-unit");
    _host.Network().Advance(200);  // the loaded event is posted to the main thread
    // Destroyed between the posting of the event and its delivery, so the frames below deliver it
    // with the controller gone. Getting through them is the whole check.
    interstitial.reset();
    _host.Frames(3);
    SUCCEED();
}

}  // namespace
}  // namespace Modules::Ads::Formats
