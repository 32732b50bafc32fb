/*
 * Checks how queued pointer events become the touches and mouse states that a game polls once per
 * frame. The injector queues events, Frame hands them over, and the static Input functions then
 * describe that one frame. A touch runs from Began through Moved or Stationary to Ended, and is
 * gone in the frame after.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineServices.h"
#include "support/TouchInjector.h"
#include "support/TouchScene.h"

using namespace Engine;

namespace {

struct Expected {
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

// A drag of the left button: down, two moves, a frame at rest, release. Screen 540x960.
TEST(Input, DragBecomesTouchZeroWithPhasesAndDeltas) {
    TestSupport::TouchScene scene({540, 960});
    TestSupport::TouchInjector finger(scene.Screen());
    std::vector<Expected> seen;
    // ASSERT_EQ leaves only the lambda, not the test. A frame without its touch therefore leaves
    // seen one entry short, and the size check further down stops the test before the loop could
    // read past the end.
    auto record = [&] {
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        seen.push_back({t.phase, t.position, t.delta});
    };
    finger.Down({100, 200});
    finger.Frame();
    record();
    finger.MoveTo({110, 230});
    finger.Frame();
    record();
    finger.MoveTo({100, 250});
    finger.Frame();
    record();
    // No event is queued for this frame, so the touch stays where it was with a zero delta.
    finger.Frame();
    record();
    // The release carries a position of its own: from x 100 to 90, so the Ended touch still
    // reports a delta of -10.
    finger.Up({90, 250});
    finger.Frame();
    record();
    finger.Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // Deltas are taken from the previous frame's position, not from the start: the second move is
    // 100 - 110 = -10 and 250 - 230 = 20.
    const std::vector<Expected> expected = {
        {TouchPhase::Began, {100, 200}, {0, 0}},    {TouchPhase::Moved, {110, 230}, {10, 30}},
        {TouchPhase::Moved, {100, 250}, {-10, 20}}, {TouchPhase::Stationary, {100, 250}, {0, 0}},
        {TouchPhase::Ended, {90, 250}, {-10, 0}},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].phase, expected[i].phase);
        EXPECT_EQ(seen[i].position, expected[i].position);
        EXPECT_EQ(seen[i].delta, expected[i].delta);
    }
}

TEST(Input, PressAndReleaseInOneFrameAreSeenOverTwoFrames) {
    TestSupport::TouchScene scene({540, 960});
    TestSupport::TouchInjector finger(scene.Screen());
    // Both events wait before the same frame. The release is held over to the next one, since a
    // game polling once per frame would otherwise miss either the start or the end.
    finger.Down({50, 60});
    finger.Up({50, 60});
    finger.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    finger.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A quick double click: release and the next press in one frame; the second press still begins a touch.
    finger.Down({70, 60});
    finger.Frame();
    // The release ends the first touch in this frame, and the new press waits for the next, where
    // it begins at x 72 and not at the old 70.
    finger.Up({70, 60});
    finger.Down({72, 60});
    finger.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    finger.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{72, 60}));
}

// The index follows the order of pressing and fingerId names the pointer, so finger 3 stays at
// index 0 although finger 0 has the lower number.
TEST(Input, FingersKeepTheirOwnIdsInTheOrderTheyWentDown) {
    TestSupport::TouchScene scene({540, 960});
    TestSupport::TouchInjector fingers(scene.Screen());
    fingers.Down({10, 10}, 3);
    fingers.Frame();
    fingers.Down({20, 20}, 0);
    fingers.MoveTo({15, 10}, 3);
    fingers.Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // A move of a pointer that never went down is not a touch.
    fingers.MoveTo({1, 1}, 9);
    fingers.Frame();
    EXPECT_EQ(Input::touchCount(), 2);
}

// BeginFrame is called directly with no events, as only the size matters. Portrait needs a height
// greater than the width, so a square counts as landscape; an empty screen is Unknown although its
// sides are equal too.
TEST(Input, OrientationFollowsTheScreenShape) {
    const EngineServices engine;
    const struct {
        Vector2Int size;
        DeviceOrientation orientation;
    } cases[] = {{{540, 960}, DeviceOrientation::Portrait},
                 {{960, 540}, DeviceOrientation::LandscapeLeft},
                 {{700, 700}, DeviceOrientation::LandscapeLeft},
                 {{0, 0}, DeviceOrientation::Unknown}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.x);
        Input::BeginFrame({}, c.size);
        EXPECT_EQ(Input::deviceOrientation(), c.orientation);
    }
}

}  // namespace
