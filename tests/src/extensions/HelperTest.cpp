/*
 * Checks conversions between world, screen and canvas space, together with small numeric,
 * hierarchy and serialisation helpers. The space tests use a 540 x 960 screen and an orthographic
 * camera, so each expected coordinate follows from simple scaling. Score is the record for the
 * byte round trip, described by its JsonFields table.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/extensions/Helper.h"
#include "support/TouchScene.h"

namespace Core::Common {
namespace {

TEST(Helper, WorldToUISpaceMeasuresFromTheCanvasCentreInCanvasUnits) {
    TestSupport::TouchScene scene({540, 960});
    Engine::GameObject& cameraObject = scene.Create("Camera");
    // Away from the origin in x and y, so a conversion that forgot the camera's position would
    // fail.
    cameraObject.transform().SetPosition({2, 1, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographicSize = 4.8f;  // 100 pixels to a world unit
    Engine::GameObject& canvasObject = scene.Create("Canvas");
    auto& rect = canvasObject.ReplaceTransform<Engine::RectTransform>();
    canvasObject.AddComponent<Engine::Canvas>();  // 1080 x 1920 canvas units on a 540 x 960 screen
    // No frame runs in this test, so the canvas is brought up to date by hand before its rectangle
    // is used.
    Engine::Canvas::ForceUpdateCanvases();

    // In the last case y = -3.8 lies 4.8 units below the camera at y = 1: 480 pixels, and 960
    // canvas units at two per pixel.
    const struct {
        Engine::Vector3 world;
        Engine::Vector3 expected;
    } cases[] = {
        {{2, 1, 0}, {0, 0, 0}},         // the screen centre
        {{3, 1, 5}, {200, 0, 0}},       // a world unit right: 100 pixels, 200 canvas units; z is dropped
        {{2, -3.8f, 0}, {0, -960, 0}},  // the bottom edge
    };
    for (const auto& c : cases) {
        const Engine::Vector3 onCanvas = Helper::worldToUISpace(rect, c.world);
        EXPECT_NEAR(onCanvas.x, c.expected.x, 0.01f);
        EXPECT_NEAR(onCanvas.y, c.expected.y, 0.01f);
        EXPECT_EQ(onCanvas.z, 0.0f);
    }
}

}  // namespace
TEST(Helper, CountShiftAndToNewRange) {
    // For the powers of two from 2 up, the result is the number of halvings down to 2: 8 goes to 4
    // and 2, which is two, and 2048 needs ten. The cases at 2 or below, negative included, give 0.
    const struct { int value, shifts; } cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {8, 2}, {2048, 10}, {-4, 0}};
    for (const auto& c : cases) EXPECT_EQ(Helper::CountShift(c.value), c.shifts) << c.value;
    // A linear mapping: 5 lies halfway from 0 to 10, so the result lies halfway from 100 to 200.
    EXPECT_FLOAT_EQ(Helper::toNewRange(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(Helper::toNewRange(0, -1, 1, 0, 1), 0.5f);
}

TEST(Helper, FindInChildrenLooksAtTheObjectFirstThenItsTree) {
    TestSupport::TouchScene scene;
    Engine::GameObject& root = scene.Create("Window");
    Engine::GameObject& panel = root.CreateChild("Panel");
    // Deeper than the other Button but earlier when the tree is walked branch by branch. A
    // level-by-level search would return the other one even with inactive objects included.
    Engine::GameObject& hidden = panel.CreateChild("Button");
    hidden.SetActive(false);
    Engine::GameObject& shown = root.CreateChild("Button");
    EXPECT_EQ(&Helper::FindInChildren(root, "Window", false), &root);
    EXPECT_EQ(&Helper::FindInChildren(root, "Button", false), &shown);
    EXPECT_EQ(&Helper::FindInChildren(root, "Button", true), &hidden) << "hierarchy order, inactive ones asked for";
    // The result is a reference and cannot express "not found", so an unknown name throws.
    EXPECT_THROW(Helper::FindInChildren(root, "Close", true), std::runtime_error);
    EXPECT_TRUE(Helper::HasComponent<Engine::Transform>(root));
    EXPECT_FALSE(Helper::HasComponent<Engine::Text>(root));
}

struct Score {
    int best = 0;
    std::string name;
    bool operator==(const Score&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("best", &Score::best), Engine::Field("name", &Score::name)};
    }
};

TEST(Helper, ARecordComesBackFromItsBytesAndNoneStaysNone) {
    const Score score{2048, "Ann"};
    const auto bytes = Helper::SerializeToByteArray(&score);
    ASSERT_TRUE(bytes.has_value());
    // Deserialize returns an optional, which equals a plain record only when it holds one.
    EXPECT_EQ(Helper::Deserialize<Score>(&*bytes), score);
    EXPECT_FALSE(Helper::SerializeToByteArray<Score>(nullptr).has_value());
    EXPECT_FALSE(Helper::Deserialize<Score>(nullptr).has_value());
    // An array that is never closed is invalid JSON. Broken bytes throw, whereas absent bytes give
    // no record.
    const std::vector<std::uint8_t> garbage{'[', '1'};
    EXPECT_ANY_THROW((void)Helper::Deserialize<Score>(&garbage));
}

TEST(Helper, ScreenSpaceRectsMousePointsAndUniqueIds) {
    TestSupport::TouchScene scene({540, 960});
    Engine::GameObject& cameraObject = scene.Create("Camera");
    cameraObject.transform().SetPosition({2, 1, -10});
    cameraObject.AddComponent<Engine::Camera>().orthographicSize = 4.8f;
    // The view reaches 2.7 units left of and 4.8 below the camera at (2, 1), so the corner is
    // (-0.7, -3.8).
    const Engine::Vector2 pointer = Helper::WorldMousePosition();  // the pointer at the bottom left
    EXPECT_NEAR(pointer.x, 2 - 2.7f, 1e-4f);
    EXPECT_NEAR(pointer.y, 1 - 4.8f, 1e-4f);

    Engine::GameObject& element = scene.Create("Element");
    auto& rect = element.ReplaceTransform<Engine::RectTransform>();
    rect.sizeDelta = {100, 40};
    rect.Layout({-50, -50, 100, 100});
    element.transform().SetLocalScale({2, 0.5f, 1});
    element.transform().SetLocalPosition({10, 20, 0});
    // Scaling 100 x 40 by 2 and 0.5 gives 200 x 20. Centred on (10, 20), its corner is at 10 - 100
    // = -90 and 20 - 10 = 10.
    const Engine::Rect screen = Helper::RectTransformToScreenSpace(rect);
    EXPECT_EQ(screen, (Engine::Rect{-90, 10, 200, 20}));

    const std::string id = Helper::GetUniqueID();
    // The id varies, so only its form is checked: six or thirteen characters, all digits.
    EXPECT_TRUE(id.size() == 6 || id.size() == 13) << id;
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
}

}  // namespace Core::Common
