/*
 * Checks how an orthographic camera maps world units to screen pixels and back, and which camera
 * counts as the main one.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "support/TouchScene.h"

using namespace Engine;

namespace {

TEST(Camera, MapsWorldToScreenPixelsAndBack) {
    TestSupport::TouchScene scene({600, 1000});
    GameObject& object = scene.Create("Camera");
    object.transform().SetPosition({1, 2, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = 5;  // ten world units over 1000 pixels
    // 1000 pixels over 10 units give 100 pixels per unit, and the camera's own position falls on
    // the centre (300, 500). For (-2, -3) that is 300 - 3 * 100 = 0 and 500 - 5 * 100 = 0.
    const struct {
        Vector3 world;
        Vector2 screen;
    } cases[] = {{{1, 2, 0}, {300, 500}}, {{2, 2, 0}, {400, 500}}, {{1, 7, 0}, {300, 1000}}, {{-2, -3, 0}, {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world.x);
        EXPECT_EQ(camera.WorldToScreenPoint(c.world).xy(), c.screen);
        EXPECT_EQ(camera.ScreenToWorldPoint(c.screen).xy(), c.world.xy());
    }
    // The visible height follows the size, whatever the window's shape.
    scene.SetScreen({1000, 600});
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 60.0f);
    // A window without area must still give a positive scale, so that dividing by it stays finite.
    Screen::SetSize({0, 0});
    EXPECT_GT(camera.PixelsPerUnit(), 0.0f);
}

TEST(Camera, MainIsTheFirstActiveCamera) {
    TestSupport::TouchScene scene;
    EXPECT_EQ(Camera::main(), nullptr);
    auto& first = scene.Create("First").AddComponent<Camera>();
    auto& second = scene.Create("Second").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
}

}  // namespace
