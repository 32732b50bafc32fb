/*
 * Checks that each way a rewarded interstitial request can end gives an answer and frees the
 * format for the next one. The tests load an ad, show it on the simulated network, and step frames
 * so that the events reach the controller. Requests that cannot start are answered inside Show,
 * while the outcome of a shown ad arrives in later frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/ads/RewardedInterstitial.h"
#include "tests/src/ads/AdsFixture.h"

namespace Modules::Ads::Formats {
namespace {

using Status = RewardedInterstitial::CallbackStatus;
using Engine::Ads::AdFormat;
using Engine::Ads::AdNetworkSettings;
using Testing::Answers;

class RewardedInterstitialTest : public Testing::AdsFixture {
protected:
    // A non-null Ad() is taken as loaded here, so there is no separate IsLoaded check.
    void LoadAndWait() {
        _format.Load("ri-unit");
        ASSERT_TRUE(_host.FramesUntil([&] { return _format.Ad() != nullptr; }));
    }

    RewardedInterstitial _format;
};

// A dismissal before the reward must end the request, or the format would answer DoubleShow for ever.
TEST_F(RewardedInterstitialTest, TheRequestEndsWithSuccessAfterTheRewardOrFailedWhenClosedEarly) {
    struct Case {
        bool watched;
        Status answer;
    };
    // Both cases use the same controller, so the second also proves that the first left it free to
    // load and show again.
    for (const Case c : {Case{true, Status::Success}, Case{false, Status::Failed}}) {
        LoadAndWait();
        Answers<Status> answers;
        _format.Show("CompleteMissionPopup", answers.Callback());
        ASSERT_TRUE(_host.FramesUntil([&] { return _host.Network().OnScreenFormat().has_value(); }));
        _host.CloseAd(c.watched);
        // Gives events still queued after the close a chance to run, so a second answer would be
        // caught.
        _host.Frames(2);
        EXPECT_EQ(answers.Statuses(), std::vector{c.answer}) << c.watched;
        EXPECT_FALSE(_format.IsBusy()) << c.watched;
        EXPECT_FALSE(_format.Ad()) << c.watched;
    }
}

TEST_F(RewardedInterstitialTest, AShowFailureOrNothingLoadedAnswersFailed) {
    _format.Load("ri-unit");
    Answers<Status> early;
    // No frame has run since Load, so there is nothing to show yet. Show answers at once and
    // starts another load, which takes the counter from 1 to 2.
    _format.Show("CompleteMissionPopup", early.Callback());
    EXPECT_EQ(early.Statuses(), std::vector{Status::Failed});
    EXPECT_EQ(_format.CountLoad(), 2) << "and another load starts";

    ASSERT_TRUE(_host.FramesUntil([&] { return _format.Ad() != nullptr; }));
    _host.Change([](AdNetworkSettings& s) { s.Format(AdFormat::RewardedInterstitial).showFailureRate = 1.0; });
    Answers<Status> answers;
    _format.Show("CompleteMissionPopup", answers.Callback());
    // Asked before any frame has run, while the first request is still open, so it gets DoubleShow
    // even though the first is about to fail.
    Answers<Status> second;
    _format.Show("CompleteMissionPopup", second.Callback());
    _host.Frames(5);
    EXPECT_EQ(answers.Statuses(), std::vector{Status::Failed});
    EXPECT_EQ(second.Statuses(), std::vector{Status::DoubleShow});
    EXPECT_FALSE(_format.IsBusy());
}

TEST_F(RewardedInterstitialTest, FailedLoadsRetryFourTimesThenAnswerTheRequest) {
    // This produces no fill, which this format retries, unlike the plain interstitial.
    _host.Change([](AdNetworkSettings& s) { s.Format(AdFormat::RewardedInterstitial).fillRate = 0.0; });
    _format.Load("ri-unit");
    int highest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        _host.Frame();
        // Sampled in each frame because giving up sets the counter back to 0, which would hide the
        // peak. The peak of 4 includes the first load.
        highest = std::max(highest, _format.CountLoad());
    }
    EXPECT_EQ(highest, 4);
    EXPECT_EQ(_format.CountLoad(), 0);
}

}  // namespace
}  // namespace Modules::Ads::Formats
