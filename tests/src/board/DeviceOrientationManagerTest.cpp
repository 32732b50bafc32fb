/*
 * Checks how the manager reduces window shapes and reported device turns to a portrait or
 * landscape layout. One test resizes the window and lets the change travel through the scene; the
 * other raises the detector's event by hand, which also covers reports such as FaceUp. The manager
 * listens to the detector of its own scene, so both are taken from the same one.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/board/DeviceOrientationDetect.h"
#include "src/board/DeviceOrientationManager.h"
#include "tests/src/board/InputSceneFixture.h"

namespace Core::Game {
namespace {

using Engine::DeviceOrientation;
using G = GeneralDeviceOrientation;

TEST(DeviceOrientationManager, StartsFromTheScreensShapeAndFollowsTheWindowAsItTurns) {
    const struct {
        Engine::Vector2Int start;
        G atStart;
        Engine::Vector2Int resized;
        G afterResize;
    } cases[] = {
        {{1080, 1920}, G::Portrait, {1920, 1080}, G::Landscape},
        {{1920, 1080}, G::Landscape, {1080, 1920}, G::Portrait},
        {{1000, 1000}, G::Landscape, {1200, 1200}, G::Portrait},  // square: landscape at start, portrait after
        {{1920, 1080}, G::Landscape, {1000, 1000}, G::Portrait},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start.x) + "x" + std::to_string(c.start.y) + " to " +
                     std::to_string(c.resized.x) + "x" + std::to_string(c.resized.y));
        // Each case needs a fresh scene, because the layout at the start can only be seen with a
        // new first window size.
        Testing::InputScene scene(c.start);
        auto& manager = scene.Get<DeviceOrientationManager>();
        int resolutionEvents = 0;
        const auto onResolutionChange = manager.OnResolutionChange.Subscribe([&] { ++resolutionEvents; });
        EXPECT_EQ(manager.CurrentOrientation, c.atStart);
        scene.Resize(c.resized);
        EXPECT_EQ(manager.CurrentOrientation, c.afterResize);
        EXPECT_EQ(resolutionEvents, 1);
    }
}

TEST(DeviceOrientationManager, EveryReportedTurnIsPassedOnButOnlyUprightOrSidewaysChangesTheLayout) {
    Testing::InputScene scene({1080, 1920});
    auto& detect = scene.Get<DeviceOrientationDetect>();
    auto& manager = scene.Get<DeviceOrientationManager>();
    int turns = 0;
    const auto onOrientationChange = manager.OnOrientationChange.Subscribe([&] { ++turns; });
    // The cases build on each other, so their order matters. FaceUp follows a landscape report and
    // keeps Landscape; FaceDown and Unknown follow PortraitUpsideDown and keep Portrait.
    const struct {
        DeviceOrientation reported;
        G expected;
    } cases[] = {
        {DeviceOrientation::LandscapeLeft, G::Landscape}, {DeviceOrientation::LandscapeRight, G::Landscape},
        {DeviceOrientation::FaceUp, G::Landscape},        {DeviceOrientation::PortraitUpsideDown, G::Portrait},
        {DeviceOrientation::FaceDown, G::Portrait},       {DeviceOrientation::Unknown, G::Portrait},
        {DeviceOrientation::Portrait, G::Portrait},
    };
    int expectedTurns = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::DeviceOrientationName(c.reported));
        // Cleared in each round, so the check after the loop can only find what the last case
        // logged, when the layout was Portrait already.
        scene.host.Log().Clear();
        detect.OnOrientationChange.Raise(c.reported);
        EXPECT_EQ(manager.CurrentOrientation, c.expected);
        EXPECT_EQ(turns, ++expectedTurns);
    }
    EXPECT_TRUE(
        scene.host.Log().Contains(Engine::LogLevel::Warning, "DeviceOrientationManager: CHANGE ORIENTATION: Portrait"))
        << "logged also when the layout stays";

    // The manager is the detector's only subscriber left to account for here, so both events must
    // be empty once it has let go.
    manager.Dispose();
    EXPECT_FALSE(detect.OnOrientationChange.HasSubscribers());
    EXPECT_FALSE(detect.OnResolutionChange.HasSubscribers());
}

}  // namespace
}  // namespace Core::Game
