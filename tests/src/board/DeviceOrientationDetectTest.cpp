/*
 * Checks that the detector stays quiet at the start and then reports each window change once. The
 * test subscribes to both events, resizes the scene's window and compares the collected values and
 * the log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/board/DeviceOrientationDetect.h"
#include "tests/src/board/InputSceneFixture.h"

namespace Core::Game {
namespace {

using Engine::DeviceOrientation;
using Engine::LogLevel;

TEST(DeviceOrientationDetect, ReportsEachNewWindowSizeAndEachTurnOnce) {
    Testing::InputScene scene({1080, 1920});
    auto& detect = scene.Get<DeviceOrientationDetect>();
    std::vector<Engine::Vector2> sizes;
    std::vector<DeviceOrientation> turns;
    const auto onResolutionChange =
        detect.OnResolutionChange.Subscribe([&](Engine::Vector2 size) { sizes.push_back(size); });
    const auto onOrientationChange =
        detect.OnOrientationChange.Subscribe([&](DeviceOrientation turn) { turns.push_back(turn); });

    scene.host.StepFrames(3);
    EXPECT_TRUE(sizes.empty()) << "the start is no change";
    EXPECT_TRUE(turns.empty());

    scene.Resize({1920, 1080});
    // Frames without a new size must add nothing, so 1920x1080 may appear only once in the list
    // below.
    scene.host.StepFrames(2);
    // Still wider than tall, so this adds a size but no turn: three resizes give three sizes and
    // two turns.
    scene.Resize({1600, 1080});
    scene.Resize({1080, 1600});
    EXPECT_EQ(sizes, (std::vector<Engine::Vector2>{{1920, 1080}, {1600, 1080}, {1080, 1600}}));
    EXPECT_EQ(turns, (std::vector{DeviceOrientation::LandscapeLeft, DeviceOrientation::Portrait}));
    EXPECT_TRUE(
        scene.host.Log().Contains(LogLevel::Warning, "DeviceOrientationDetect: CHANGE RESOLUTION: (1920.0, 1080.0)"));
    EXPECT_TRUE(
        scene.host.Log().Contains(LogLevel::Warning, "DeviceOrientationDetect: CHANGE ORIENTATION: LandscapeLeft"));
}

}  // namespace
}  // namespace Core::Game
