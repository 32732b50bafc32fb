// The city prototype as the --city flag opens it: the 8 x 8 ground, the camera over it and the click log.
#include <gtest/gtest.h>

#include "GameRoad.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/composition/CitySceneBuilder.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using TestSupport::Screenshot;

class CityTest : public ::testing::Test {
protected:
    void SetUp() override {
        road.host.Backend().SetScreenSize({540, 960});
        road.host.Boot(Core::CitySceneBuilder::SceneName);
        road.host.Step();
    }
    Engine::Transform& Tiles() {
        for (Engine::GameObject* root : road.host.ActiveScene().GetRootGameObjects())
            if (root->name() == "GroundTiles") return root->transform();
        throw std::logic_error("the city has no GroundTiles");
    }

    GameRoad road;
};

TEST_F(CityTest, TheGroundIsAnEightByEightDiamondWithTheCameraOverItsMiddle) {
    Engine::Transform& tiles = Tiles();
    ASSERT_EQ(tiles.childCount(), 64);
    // Laid x by x, y inside: the k-th tile stands on cell (k / 8, k % 8) at (x - y, (x + y) / 2).
    for (int k = 0; k < 64; ++k) {
        const int x = k / 8, y = k % 8;
        const Engine::Vector3 position = tiles.GetChild(k).position();
        EXPECT_FLOAT_EQ(position.x, static_cast<float>(x - y)) << k;
        EXPECT_FLOAT_EQ(position.y, (x + y) * 0.5f) << k;
        EXPECT_FLOAT_EQ(position.z, 0.0f) << k;
        EXPECT_FLOAT_EQ(tiles.GetChild(k).rotation(), 0.0f) << k;
    }
    const Engine::Vector3 camera = Engine::Camera::main()->transform().position();
    EXPECT_FLOAT_EQ(camera.x, 0.0f);
    EXPECT_FLOAT_EQ(camera.y, 3.5f);
    EXPECT_FLOAT_EQ(camera.z, -10.0f) << "the camera's depth stays";

    const auto frame = Screenshot::CaptureToFile(road.host.Backend().ScreenSize(), Screenshot::OutputPath("city.png"));
    // The middle of the ground is drawn; the corner of the screen is the empty sky behind it.
    const auto middle = Screenshot::PixelAt(*frame, Engine::Camera::main()->WorldToScreenPoint({0, 3.5f, 0}).xy());
    const auto corner = Screenshot::PixelAt(*frame, {5.0f, 5.0f});
    EXPECT_FALSE(Screenshot::Near(middle, corner));
}

TEST_F(CityTest, AClickLogsItsWorldPointCutTowardZeroNotTheCellUnderIt) {
    const struct {
        Engine::Vector2 world;
        const char* logged;
    } clicks[] = {{{2.7f, -1.2f}, "(2, -1)"}, {{-3.6f, 4.9f}, "(-3, 4)"}};
    for (const auto& click : clicks) {
        road.host.Log().Clear();
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint({click.world.x, click.world.y, 0});
        road.finger->Click(screen.xy());
        road.host.Step();
        EXPECT_TRUE(road.host.Log().Contains(Engine::LogLevel::Info, "Click"));
        EXPECT_TRUE(road.host.Log().Contains(Engine::LogLevel::Info, click.logged)) << click.logged;
    }
}

}  // namespace
}  // namespace Scenes::Testing
