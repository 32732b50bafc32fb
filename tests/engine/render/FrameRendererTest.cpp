/*
 * Renders whole scenes to a 540x960 picture and checks single pixels, or counts of them, against
 * positions worked out by hand. The fixture centres the camera on the world origin, and its
 * helpers place solid squares of one unit and text labels. Sprites are sorted by layer and then by
 * their order within it, and overlay canvases come on top by an order of their own. Points where
 * shapes overlap are probed, since the drawing order shows there.
 */
#include "engine/render/FrameRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "support/Screenshot.h"
#include "support/TouchScene.h"

using namespace Engine;
using TestSupport::Screenshot;

namespace {

std::shared_ptr<Sprite> SolidSprite(Color color, int size = 100) {
    auto texture = std::make_shared<Texture>(size, size);
    texture->Fill(Texture::Premultiply(color));
    return Sprite::FromTexture(texture);  // 100 pixels per unit: one world unit square
}

const Color Red = Color::FromRgba8(220, 40, 40);
const Color Green = Color::FromRgba8(40, 200, 60);
const Color Blue = Color::FromRgba8(40, 60, 220);
const Color Ink = Color::FromRgba8(255, 230, 0);

class FrameRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The position in this list decides the drawing order: Units comes over Ground whatever
        // the order numbers within each.
        SortingLayers::Define({"Default", "Ground", "Units"});
        GameObject& camera = scene.Create("Camera");
        camera.transform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>().orthographicSize = 5.0f;  // 96 pixels per unit on a 960-pixel-high screen
    }
    // The layers are static state, so the list goes back to the single default for later tests.
    void TearDown() override { SortingLayers::Define({"Default"}); }

    SpriteRenderer& AddSprite(const char* name, Color color, Vector3 position, const char* layer, int order) {
        GameObject& object = scene.Create(name);
        object.transform().SetPosition(position);
        auto& sr = object.AddComponent<SpriteRenderer>();
        sr.sprite = SolidSprite(color);
        sr.sortingLayerName = layer;
        sr.sortingOrder = order;
        return sr;
    }

    Text& AddLabel(GameObject& canvas, const char* text, Vector2 anchoredPosition) {
        GameObject& label = canvas.CreateChild(text);
        auto& rt = label.ReplaceTransform<RectTransform>();
        // In canvas units: at half scale the label covers 450x80 pixels, which sets the height of
        // the bands searched for ink.
        rt.sizeDelta = {900, 160};
        rt.SetAnchoredPosition(anchoredPosition);
        auto& t = label.AddComponent<Text>();
        t.text = text;
        t.fontSize = 100;
        t.color = Ink;
        return t;
    }

    TestSupport::TouchScene scene{{540, 960}};
};

TEST_F(FrameRendererTest, SampleSceneShowsSpritesInSortingOrderAndBothAlphabets) {
    // Created in an order opposite to their sorting, so only sorting can put them right.
    AddSprite("top", Blue, {0.5f, 0.0f, 0}, "Units", 0);
    AddSprite("middle", Green, {0.25f, 0.0f, 0}, "Ground", 5);
    AddSprite("bottom", Red, {0.0f, 0.0f, 0}, "Ground", 1);

    GameObject& canvasObject = scene.Create("Canvas");
    canvasObject.ReplaceTransform<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    AddLabel(canvasObject, "Hello", {0, 700});
    AddLabel(canvasObject, "Привет", {0, -700});

    const auto frame = Screenshot::CaptureToFile({540, 960}, Screenshot::OutputPath("sample-scene.png"));
    // World (0,0) is the screen centre (270, 480); one unit is 96 pixels: red spans -48..48, green -24..72 and
    // blue 0..96 pixels around the centre.
    EXPECT_TRUE(Screenshot::Near(Screenshot::PixelAt(*frame, {270 - 40, 480}), Red));
    EXPECT_TRUE(Screenshot::Near(Screenshot::PixelAt(*frame, {270 - 10, 480}), Green));  // order 5 over order 1
    // +40 lies inside all three squares. Blue wins with order 0 against green's 5, because the
    // layer is compared first.
    EXPECT_TRUE(Screenshot::Near(Screenshot::PixelAt(*frame, {270 + 40, 480}), Blue));   // a later layer over both
    EXPECT_TRUE(Screenshot::Near(Screenshot::PixelAt(*frame, {270 + 110, 480}), Camera::main()->backgroundColor));

    // Canvas of 1080x1920 reference units on 540x960: labels 700 units above and below the centre, 350 pixels.
    const int english = Screenshot::CountNear(*frame, {0, 480 + 310}, {540, 480 + 390}, Ink, 0.1f);
    // The label's centre is 350 pixels below the middle and its half height is 40, which gives 310
    // to 390.
    const int russian = Screenshot::CountNear(*frame, {0, 480 - 390}, {540, 480 - 310}, Ink, 0.1f);
    EXPECT_GT(english, 200);
    EXPECT_GT(russian, 200);
    // The strip from 580 to 730 lies below the upper label, whose box starts at 790; ink here
    // would mean misplaced text.
    EXPECT_EQ(Screenshot::CountNear(*frame, {0, 480 + 100}, {540, 480 + 250}, Ink, 0.1f), 0);
}

TEST_F(FrameRendererTest, TintAlphaFlipAndInactiveObjects) {
    SpriteRenderer& half = AddSprite("half", Color::White(), {0, 0, 0}, "Default", 0);
    half.color = Color{1.0f, 0.0f, 0.0f, 0.5f};
    // Two units are 192 pixels, so the sprite would show green at x = 462 if it were drawn.
    SpriteRenderer& hidden = AddSprite("hidden", Green, {2, 0, 0}, "Default", 0);
    hidden.gameObject().SetActive(false);

    // A sprite whose left half is black and right half white, drawn flipped: the white half comes out on the left.
    auto texture = std::make_shared<Texture>(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) texture->SetStraight(x, y, x < 50 ? Color::Black() : Color::White());
    SpriteRenderer& flipped = AddSprite("flipped", Color::White(), {-2, 0, 0}, "Default", 0);
    flipped.sprite = Sprite::FromTexture(texture);
    flipped.flipX = true;

    const auto frame = Screenshot::Capture({540, 960});
    const Color background = Camera::main()->backgroundColor;
    // White times the tint is red at half opacity, so the result is the midpoint between the
    // background and red.
    const Color expected = Color::Lerp(background, Color{1, 0, 0, 1}, 0.5f);
    EXPECT_TRUE(Screenshot::Near(Screenshot::PixelAt(*frame, {270, 480}), expected, 0.03f));
    EXPECT_TRUE(Screenshot::Near(Screenshot::PixelAt(*frame, {270 + 192, 480}), background));
    // 30 pixels either side of the centre stay inside the half width of 48 and clear of the border
    // between black and white.
    EXPECT_TRUE(Screenshot::Near(Screenshot::PixelAt(*frame, {270 - 192 - 30, 480}), Color::White()));
    EXPECT_TRUE(Screenshot::Near(Screenshot::PixelAt(*frame, {270 - 192 + 30, 480}), Color::Black()));
}

TEST_F(FrameRendererTest, OverlayCanvasesDrawOverTheWorldByTheirOrder) {
    // Order 100 is above both canvases' orders, so the sprite would cover them if world and
    // overlays were sorted together.
    AddSprite("world", Red, {0, 0, 0}, "Units", 100);
    auto addPanel = [&](const char* name, Color color, int order, Vector2 size) {
        GameObject& object = scene.Create(name);
        object.ReplaceTransform<RectTransform>();
        auto& canvas = object.AddComponent<Canvas>();
        canvas.sortingOrder = order;
        GameObject& panel = object.CreateChild("panel");
        panel.ReplaceTransform<RectTransform>().sizeDelta = size;
        panel.AddComponent<Image>().color = color;
    };
    // Front is created first, so drawing in order of creation would put green on top.
    addPanel("front", Blue, 10, {100, 100});
    addPanel("back", Green, 1, {400, 400});

    const auto frame = Screenshot::Capture({540, 960});
    EXPECT_TRUE(Screenshot::Near(Screenshot::PixelAt(*frame, {270, 480}), Blue));
    // At half scale the blue panel reaches 25 pixels from the centre and the green one 100, so 60
    // is past blue and still in green.
    EXPECT_TRUE(Screenshot::Near(Screenshot::PixelAt(*frame, {270 + 60, 480}), Green));
}

}  // namespace
