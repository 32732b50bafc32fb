#include <gtest/gtest.h>

#include "src/modes/GameTimer.h"

namespace Core::Game::UI {
namespace {

// Minutes and seconds of the span rounded to the millisecond: hours are dropped and a negative span has no sign.
TEST(GameTimer, TheTimeLeftReadsAsMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{75.0f, "01:15"}, {74.983f, "01:14"},  {9.9996f, "00:10"},  {0.0f, "00:00"},    {-0.016f, "00:00"},
                 {-1.5f, "00:01"}, {3699.98f, "01:39"}, {59.9996f, "01:00"}, {59.9994f, "00:59"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(GameTimer::Format(c.seconds), c.text);
    }
}

TEST(GameTimer, TheBarIsTheShareOfTheTimeLeft) {
    EXPECT_FLOAT_EQ(GameTimer::ConvertRange(0.0f, 60.0f, 0.0f, 1.0f, 60.0f), 1.0f);
    EXPECT_FLOAT_EQ(GameTimer::ConvertRange(0.0f, 60.0f, 0.0f, 1.0f, 15.0f), 0.25f);
    EXPECT_LT(GameTimer::ConvertRange(0.0f, 60.0f, 0.0f, 1.0f, -0.01f), 0.0f);
}

// The bar moves in whole pixels, so a countdown at rest redraws only when a pixel of it changes; it is empty only
// when no time is left.
TEST(GameTimer, TheBarMovesInWholePixels) {
    const struct {
        float share, pixels, shown;
    } cases[] = {{0.5f, 200.0f, 0.5f},      {0.4990f, 200.0f, 0.5f},   {0.4951f, 200.0f, 0.5f},
                 {0.4949f, 200.0f, 0.495f}, {0.0001f, 200.0f, 0.005f}, {0.0f, 200.0f, 0.0f},
                 {-0.01f, 200.0f, -0.01f},  {1.0f, 200.0f, 1.0f},      {0.3f, 0.0f, 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.share << " of " << c.pixels);
        EXPECT_FLOAT_EQ(GameTimer::ShownShare(c.share, c.pixels), c.shown);
    }
    float last = 1.0f;
    int steps = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        const float shown = GameTimer::ShownShare(1.0f - static_cast<float>(frame) / 6000.0f, 120.0f);
        if (shown != last) ++steps;
        last = shown;
    }
    EXPECT_LE(steps, 120) << "a 120-pixel bar changes at most once a pixel over 6000 frames";
}

}  // namespace
}  // namespace Core::Game::UI
