/*
 * Exercises rewarded ads from load to answer, including a reload asked for while an ad is still
 * held. Load is a task that the tests start and let go with Forget, so they follow it through
 * IsLoadInProgress, Ad and CountLoad while the host steps frames. A shown ad answers Success if
 * the reward came and Interrupted if it was closed early.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/ads/Rewarded.h"
#include "tests/src/ads/AdsFixture.h"

namespace Modules::Ads::Formats {
namespace {

using Status = Rewarded::CallbackStatus;
using Engine::Ads::AdFormat;
using Engine::Ads::AdNetworkSettings;
using Testing::Answers;

class RewardedTest : public Testing::AdsFixture {
protected:
    void LoadAndWait() {
        _rewarded.Load("rewarded-unit").Forget();
        // Waits for IsLoaded too, since this format already holds its ad while it is loading.
        ASSERT_TRUE(_host.FramesUntil([&] { return _rewarded.Ad() && _rewarded.Ad()->IsLoaded(); }));
        EXPECT_FALSE(_rewarded.IsLoadInProgress());
    }
    void ShowAndOpen(Answers<Status>& answers) {
        _rewarded.Show("CompleteMissionPopup", answers.Callback());
        ASSERT_TRUE(_host.FramesUntil([&] { return _host.Network().OnScreenFormat().has_value(); }));
    }

    Rewarded _rewarded;
};

TEST_F(RewardedTest, TheEndOfAShownAdAnswersOnceByWhetherTheRewardCame) {
    struct Case {
        const char* name;
        bool watched;
        std::vector<Status> answers;
    };
    // The reward and the close are separate events, yet the list must hold one status, so the
    // close after a reward must not add Interrupted.
    for (const Case& c :
         {Case{"reward then close", true, {Status::Success}}, Case{"closed early", false, {Status::Interrupted}}}) {
        LoadAndWait();
        Answers<Status> answers;
        ShowAndOpen(answers);
        _host.CloseAd(c.watched);
        _host.Frames(2);
        EXPECT_EQ(answers.Statuses(), c.answers) << c.name;
        EXPECT_TRUE(answers.OnMainThread()) << c.name;
        EXPECT_FALSE(_rewarded.IsBusy()) << c.name;
        EXPECT_FALSE(_rewarded.Ad()) << c.name;
    }
}

TEST_F(RewardedTest, AShowFailureAnswersFailedWithoutARetry) {
    LoadAndWait();
    _host.Change([](AdNetworkSettings& s) { s.Format(AdFormat::Rewarded).showFailureRate = 1.0; });
    Answers<Status> answers;
    _rewarded.Show("FailMission", answers.Callback());
    _host.Frames(5);
    EXPECT_EQ(answers.Statuses(), std::vector{Status::Failed});
    EXPECT_FALSE(_rewarded.IsBusy());
    // No ad is held after the failure, so unlike the interstitial this format does not reload by
    // itself.
    EXPECT_FALSE(_rewarded.Ad());
}

TEST_F(RewardedTest, DoubleShowIsThree) {
    LoadAndWait();
    Answers<Status> first;
    ShowAndOpen(first);
    Answers<Status> second;
    _rewarded.Show("FailMission", second.Callback());
    EXPECT_EQ(second.Statuses(), std::vector{Status::DoubleShow});
    // Pins the number, so inserting or reordering statuses before this one makes the test fail.
    EXPECT_EQ(static_cast<int>(Status::DoubleShow), 3);
}

// The reload the facade starts after a reward waits for the ad on screen to go, then loads at once.
TEST_F(RewardedTest, ALoadStartedWhileAnAdIsHeldRunsOnlyAfterItIsGone) {
    LoadAndWait();
    Answers<Status> answers;
    ShowAndOpen(answers);
    const auto shown = _rewarded.Ad();
    // This load starts but waits, as the shown ad is still held; it counts as in progress the
    // whole time.
    _rewarded.Load("rewarded-unit").Forget();
    _rewarded.Load("rewarded-unit").Forget();  // returns at once: one load at a time
    _host.Frames(30);
    EXPECT_EQ(_rewarded.Ad(), shown) << "no new ad while the shown one is held";
    EXPECT_TRUE(_rewarded.IsLoadInProgress());
    // Closed without the reward, which is why the answer below is Interrupted. The close releases
    // the ad and lets the waiting load go on.
    _host.Network().CloseOnScreenAd(false);
    _host.Frames(2);
    ASSERT_TRUE(_rewarded.Ad());
    EXPECT_NE(_rewarded.Ad(), shown);
    // The count started afresh when the shown ad ended. It is 1 and not 2 because the second Load
    // call returned without loading.
    EXPECT_EQ(_rewarded.CountLoad(), 1);
    EXPECT_TRUE(_host.FramesUntil([&] { return _rewarded.Ad()->IsLoaded(); }));
    EXPECT_EQ(answers.Statuses(), std::vector{Status::Interrupted});
}

TEST_F(RewardedTest, FailedLoadsRetryWithoutARequestAndThenGiveUp) {
    _host.Change([](AdNetworkSettings& s) { s.Format(AdFormat::Rewarded).fillRate = 0.0; });
    _rewarded.Load("rewarded-unit").Forget();
    int highest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        _host.Frame();
        // The highest value is kept because the counter is back at 0 by the time the loop ends.
        highest = std::max(highest, _rewarded.CountLoad());
    }
    EXPECT_EQ(highest, 4) << "no fill is retried for this format";
    EXPECT_EQ(_rewarded.CountLoad(), 0);
    EXPECT_FALSE(_rewarded.Ad());
    EXPECT_FALSE(_rewarded.IsLoadInProgress());
}

TEST_F(RewardedTest, AShowWithNothingLoadedAnswersFailedAndStartsALoad) {
    Answers<Status> answers;
    // Load was never called on this controller, and no frame runs before the checks: both the
    // answer and the start of the load happen inside Show.
    _rewarded.Show("FailMission", answers.Callback());
    EXPECT_EQ(answers.Statuses(), std::vector{Status::Failed});
    EXPECT_TRUE(_rewarded.IsLoadInProgress());
}

}  // namespace
}  // namespace Modules::Ads::Formats
