/*
 * Checks each listed easing curve at three points: exactly 0 at the start, exactly 1 at the end
 * and a known value halfway.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using Engine::Ease;

TEST(Ease, ValuesAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        const char* name;
        float middle;
    };
    // Out curves mirror In curves, so OutBack is 1 - (-0.0876975) = 1.0876975 halfway: a curve may
    // leave the range 0 to 1 between its ends.
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.5f},
        {Ease::InQuad, "InQuad", 0.25f},
        {Ease::OutQuad, "OutQuad", 0.75f},
        {Ease::InOutQuad, "InOutQuad", 0.5f},
        {Ease::InCubic, "InCubic", 0.125f},
        {Ease::OutCubic, "OutCubic", 0.875f},
        {Ease::InOutCubic, "InOutCubic", 0.5f},
        {Ease::OutSine, "OutSine", 0.70710678f},
        {Ease::InOutSine, "InOutSine", 0.5f},
        {Ease::InBack, "InBack", -0.0876975f},
        {Ease::OutBack, "OutBack", 1.0876975f},
        {Ease::OutBounce, "OutBounce", 0.765625f},
        {Ease::OutElastic, "OutElastic", 1.015625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Engine::EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Engine::EaseValue(c.ease, 0.5f), c.middle, 1e-5f);
        EXPECT_EQ(Engine::EaseValue(c.ease, 1.0f), 1.0f);
    }
}
