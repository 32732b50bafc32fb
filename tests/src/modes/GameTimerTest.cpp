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

}  // namespace
}  // namespace Core::Game::UI
