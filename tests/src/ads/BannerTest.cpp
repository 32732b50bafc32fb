/*
 * Follows a banner from Show through its load to the answer, and checks what survives when its
 * view is destroyed in between. The position and the waiting callbacks belong to the banner and
 * not to the view, so both carry over to the next view. Loads end only as the host runs frames, so
 * the tests step frames before they expect a load's answer.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "src/ads/Banner.h"
#include "tests/src/ads/AdsFixture.h"

namespace Modules::Ads::Formats {
namespace {

using Status = Banner::CallbackStatus;
using ::Ads::Data::BannerAnchor;
using ::Ads::Data::BannerConfig;
using ::Ads::Data::BannerSizeType;
using Engine::Ads::AdFormat;
using Engine::Ads::AdNetworkSettings;
using Engine::Ads::AdPosition;
using Testing::Answers;

class BannerTest : public Testing::AdsFixture {
protected:
    // The coordinates 0,0 are a custom position and not "unset", so this banner ignores its Top
    // anchor until a coordinate becomes -1.
    BannerTest() { _banner.Init({"banner-unit", BannerAnchor::Top, 0, 0, BannerSizeType::Standard, 320, 50}); }

    Banner _banner;
};

TEST_F(BannerTest, AShownBannerAnswersItsFirstLoad) {
    Answers<Status> answers;
    _banner.Show("StartMission", answers.Callback());
    EXPECT_TRUE(_banner.IsBusy());
    // The answer comes some frames after Show, so the test polls instead of assuming a fixed
    // delay.
    ASSERT_TRUE(_host.FramesUntil([&] { return !answers.Statuses().empty(); }));
    EXPECT_EQ(answers.Statuses(), std::vector{Status::Success});
    EXPECT_EQ(_banner.PendingCallbacks(), 0u);
    _banner.View()->LoadAd({});  // the banner's refresh answers nobody
    _host.Frames(15);
    EXPECT_EQ(answers.Statuses(), std::vector{Status::Success});
}

TEST_F(BannerTest, ADoubleShowKeepsThePositionSetBeforeItForTheNextView) {
    Answers<Status> first;
    _banner.Show("StartMission", first.Callback());
    // The view already exists here, so the new position is only stored and takes effect with the
    // view created after Destroy.
    _banner.SetPosition(10, 20);
    Answers<Status> second;
    _banner.Show("StartMission", second.Callback());
    // No frame has run since the second Show, so the refusal is given during the call itself.
    EXPECT_EQ(second.Statuses(), std::vector{Status::DoubleShow});
    _banner.Destroy();
    // A null callback is accepted: the view is created and nobody is told.
    _banner.Show("StartMission", nullptr);
    EXPECT_FALSE(_banner.View()->Anchor());
    EXPECT_EQ(_banner.View()->CustomPosition(), (Engine::Vector2Int{10, 20}));
}

TEST_F(BannerTest, AViewDestroyedBeforeItsLoadLeavesItsCallbackForTheNextView) {
    Answers<Status> first;
    _banner.Show("StartMission", first.Callback());
    // Few enough frames that the load is still under way when the view is destroyed.
    _host.Frames(3);
    _banner.Destroy();
    // Busy follows the view and not the waiting callbacks: the first callback is still kept at
    // this point.
    EXPECT_FALSE(_banner.IsBusy());
    _host.Frames(20);
    EXPECT_TRUE(first.Statuses().empty()) << "a destroyed view answers nobody";
    Answers<Status> second;
    _banner.Show("StartMission", second.Callback());
    ASSERT_TRUE(_host.FramesUntil([&] { return !second.Statuses().empty(); }));
    // The second view's load answers both requests, the one left over from the destroyed view and
    // its own.
    EXPECT_EQ(first.Statuses(), std::vector{Status::Success});
    EXPECT_EQ(second.Statuses(), std::vector{Status::Success});
}

TEST_F(BannerTest, AFailedLoadDestroysTheViewAnswersEveryoneAndIsNotRetried) {
    // With a fill rate of 0 the load fails, and this must be set before Show starts it.
    _host.Change([](AdNetworkSettings& s) { s.Format(AdFormat::Banner).fillRate = 0.0; });
    Answers<Status> pending;
    _banner.Show("StartMission", pending.Callback());
    // Leaves the first callback without a view, so the failure below has two callbacks to answer.
    _banner.Destroy();
    Answers<Status> answers;
    _banner.Show("StartMission", answers.Callback());
    ASSERT_TRUE(_host.FramesUntil([&] { return !answers.Statuses().empty(); }));
    EXPECT_EQ(answers.Statuses(), std::vector{Status::FailedToLoad});
    EXPECT_EQ(pending.Statuses(), std::vector{Status::FailedToLoad});
    EXPECT_FALSE(_banner.View());
    EXPECT_FALSE(_banner.IsBusy());
    EXPECT_EQ(_banner.PendingCallbacks(), 0u);
}

TEST_F(BannerTest, OnlyMinusOneInEitherCoordinateSelectsTheAnchor) {
    struct Case {
        int x;
        int y;
        bool anchored;
    };
    for (const Case c :
         {Case{0, 0, false}, Case{-1, 5, true}, Case{5, -1, true}, Case{-1, -1, true}, Case{7, 9, false}}) {
        // Must come before SetPosition, because SetAdPosition sets both coordinates back to -1 and
        // would turn a case such as 7,9 into an anchored one.
        _banner.SetAdPosition(BannerAnchor::BottomLeft);
        _banner.SetPosition(c.x, c.y);
        _banner.Show("StartMission", nullptr);
        EXPECT_EQ(_banner.View()->Anchor().has_value(), c.anchored) << c.x << "," << c.y;
        if (c.anchored) {
            EXPECT_EQ(_banner.View()->Anchor(), AdPosition::BottomLeft);
        }
        // Without this the next Show would be a double show and the old view would be checked
        // again.
        _banner.Destroy();
    }
    // Choosing an anchor discards the custom position: 3,4 becomes -1,-1.
    _banner.SetPosition(3, 4);
    _banner.SetAdPosition(BannerAnchor::Center);
    EXPECT_EQ(_banner.Config().x, -1);
    EXPECT_EQ(_banner.Config().y, -1);
}

TEST_F(BannerTest, TheSizeComesFromTheSizeKind) {
    BannerConfig config{"banner-unit", BannerAnchor::Bottom, -1, -1, BannerSizeType::AnchoredAdaptive, 640, 0};
    _banner.Init(config);
    _banner.CreateView();
    EXPECT_EQ(_banner.View()->Size().SizeType(), Engine::Ads::AdSize::Type::AnchoredAdaptive);
    EXPECT_EQ(_banner.View()->Size().Width(), 640);
    _banner.Destroy();
    // The value 7 matches no size kind. Init accepts it, and the exception comes when CreateView
    // has to choose the size.
    config.type = static_cast<BannerSizeType>(7);
    _banner.Init(config);
    EXPECT_THROW(_banner.CreateView(), std::out_of_range);
}

}  // namespace
}  // namespace Modules::Ads::Formats
