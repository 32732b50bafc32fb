#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "src/extensions/Helper.h"
#include "support/TouchScene.h"

namespace Core::Common {
namespace {

TEST(Helper, WorldToUISpaceMeasuresFromTheCanvasCentreInCanvasUnits) {
    TestSupport::TouchScene scene({540, 960});
    Engine::GameObject& cameraObject = scene.Create("Camera");
    cameraObject.transform().SetPosition({2, 1, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographicSize = 4.8f;  // 100 pixels to a world unit
    Engine::GameObject& canvasObject = scene.Create("Canvas");
    auto& rect = canvasObject.ReplaceTransform<Engine::RectTransform>();
    canvasObject.AddComponent<Engine::Canvas>();  // 1080 x 1920 canvas units on a 540 x 960 screen
    Engine::Canvas::ForceUpdateCanvases();

    const struct {
        Engine::Vector3 world;
        Engine::Vector3 expected;
    } cases[] = {
        {{2, 1, 0}, {0, 0, 0}},           // the screen centre
        {{3, 1, 5}, {200, 0, 0}},         // a world unit right: 100 pixels, 200 canvas units; z is dropped
        {{2, -3.8f, 0}, {0, -960, 0}},    // the bottom edge
    };
    for (const auto& c : cases) {
        const Engine::Vector3 onCanvas = Helper::worldToUISpace(rect, c.world);
        EXPECT_NEAR(onCanvas.x, c.expected.x, 0.01f);
        EXPECT_NEAR(onCanvas.y, c.expected.y, 0.01f);
        EXPECT_EQ(onCanvas.z, 0.0f);
    }
}

}  // namespace
}  // namespace Core::Common
