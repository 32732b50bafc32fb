/*
 * Checks how UI elements get their place and size, from a single anchored rectangle up to a canvas
 * scaled to the screen, and how Toggle, Slider and GridLayout write their state into images and
 * rectangles. The tests compare numbers and sprite pointers and draw nothing. Where places are
 * checked, the layout step is called by hand after the fields are set, because the places are
 * worked out there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/GridLayout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Slider.h"
#include "engine/render/Text.h"
#include "engine/render/Toggle.h"
#include "engine/render/UiLayout.h"
#include "engine/scene/GameObject.h"
#include "support/TouchScene.h"

using namespace Engine;

namespace {

TEST(RectTransform, LayoutFromAnchorsPivotPositionAndSize) {
    const Rect parent{-200, -100, 400, 200};
    // The size is the anchors' span of the parent plus sizeDelta; the position is the point
    // between the anchors given by the pivot, plus the offset. The top left corner gives (-200,
    // 100) + (5, -5) = (-195, 95), and the stretched case 400 - 20 = 380 by 200 - 40 = 160. The
    // bottom strip takes its width of 400 from the parent but its height of 40 from sizeDelta, and
    // sits at -100 + 10 = -90.
    const struct {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vector2 localPosition;
        Vector2 size;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {10, 20}, {50, 30}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, {-195, 95}, {50, 30}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {0, 0}, {380, 160}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 40}, {0, -90}, {400, 40}},
    };
    TestSupport::TouchScene scene;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rt = scene.Create(c.name).ReplaceTransform<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.sizeDelta = c.sizeDelta;
        rt.SetAnchoredPosition(c.position);
        rt.Layout(parent);
        EXPECT_EQ(rt.localPosition().xy(), c.localPosition);
        EXPECT_EQ(rt.rect().size(), c.size);
        // The local rectangle is measured from the pivot: with pivot (0, 1) and size 50x30 its
        // minimum is (0, -30).
        EXPECT_EQ(rt.rect().min(), (Vector2{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y}));
    }
}

TEST(RectTransform, PositionMovedAsPlainTransformIsKeptByLayout) {
    TestSupport::TouchScene scene;
    auto& rt = scene.Create("moved").ReplaceTransform<RectTransform>();
    rt.anchorMin = rt.anchorMax = {1, 1};
    rt.Layout({0, 0, 100, 100});
    rt.SetLocalPosition({70, 80, 0});  // a tween or a world position set from outside
    rt.Layout({0, 0, 100, 100});
    // The second layout must not throw the move away but turn it into an offset from the anchor at
    // (100, 100): 70 - 100 = -30 and 80 - 100 = -20.
    EXPECT_EQ(rt.localPosition().xy(), (Vector2{70, 80}));
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{-30, -20}));
    rt.Layout({0, 0, 200, 200});  // the parent grows: the element keeps its place relative to its anchor
    // The anchor is now at (200, 200), and the kept offset gives 200 - 30 and 200 - 20.
    EXPECT_EQ(rt.localPosition().xy(), (Vector2{170, 180}));
}

TEST(Canvas, ScalerKeepsTheReferenceAreaOnScreenInBothOrientations) {
    TestSupport::TouchScene scene;
    auto& canvas = scene.Create("Canvas").AddComponent<Canvas>();
    // Each scale comes from two ratios, screen width to 1080 and height to 1920. Expand takes the
    // smaller and Shrink the larger, so 1920x1080 gives 0.5625 or about 1.78. The match value
    // blends them: 2160x1920 has ratios 2 and 1, and a match of 0.5 gives their geometric mean,
    // the square root of 2, not the average 1.5.
    const struct {
        Vector2Int screen;
        Canvas::ScreenMatchMode mode;
        float match;
        float scale;
    } cases[] = {
        {{540, 960}, Canvas::ScreenMatchMode::Expand, 0, 0.5f},
        {{1920, 1080}, Canvas::ScreenMatchMode::Expand, 0, 1080.0f / 1920.0f},
        {{1920, 1080}, Canvas::ScreenMatchMode::Shrink, 0, 1920.0f / 1080.0f},
        {{2160, 1920}, Canvas::ScreenMatchMode::MatchWidthOrHeight, 0, 2.0f},
        {{2160, 1920}, Canvas::ScreenMatchMode::MatchWidthOrHeight, 1, 1.0f},
        {{2160, 1920}, Canvas::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.41421356f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.x);
        canvas.screenMatchMode = c.mode;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.scale, 1e-5f);
    }
    canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    EXPECT_EQ(canvas.ScaleFactor({540, 960}), 1.0f);
}

TEST(Canvas, ScreenCanvasMapsItsUnitsToScreenPixels) {
    TestSupport::TouchScene scene;
    GameObject& root = scene.Create("Canvas");
    root.ReplaceTransform<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    GameObject& corner = root.CreateChild("corner");
    auto& rt = corner.ReplaceTransform<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {1, 0};
    rt.sizeDelta = {200, 100};
    corner.AddComponent<Text>().text = "x";
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{960, 540}}) {
        SCOPED_TRACE(screen.x);
        // The same element is laid out anew for each screen. The root has nothing of its own to
        // draw, which leaves the text as the one item.
        const auto items = UiLayout::Build(canvas, screen, nullptr);
        ASSERT_EQ(items.size(), 1u);
        // Pinned to the bottom-right corner whatever the shape; half scale in portrait, 0.5 again in landscape.
        EXPECT_EQ(rt.position().xy(), (Vector2{static_cast<float>(screen.x), 0}));
        const Quad& q = items[0].placement.quad;
        EXPECT_NEAR(q.axisX.x, 200 * canvas.ScaleFactor(screen), 1e-3f);
        // Quads count y downwards from the top while positions count it upwards, so the lower edge
        // at position 0 is the screen height here.
        EXPECT_NEAR(q.origin.y + q.axisY.y, static_cast<float>(screen.y), 1e-3f);
    }
}

TEST(Text, RichTextTagsAreTakenOut) {
    // A tag goes only when it is known and closed, and its argument goes with it; other angle
    // brackets are kept as text.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"<color=yellow>Design event data: Shop:Open</color>", "Design event data: Shop:Open"},
        {"<b>x</b><size=40>2</size>", "x2"},
        {"a < b > c", "a < b > c"},
        {"<unknown>", "<unknown>"},
        {"unclosed <color=red", "unclosed <color=red"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text::StripTags(c.in), c.out) << c.in;
}

TEST(Toggle, ShowsThePictureOfItsStateAndReportsOnlyChanges) {
    TestSupport::TouchScene scene;
    GameObject& object = scene.Create("Toggle");
    auto& image = object.AddComponent<Image>();
    auto& toggle = object.AddComponent<Toggle>();
    toggle.onSprite = Sprite::FromTexture(std::make_shared<Texture>(2, 2));
    toggle.offSprite = Sprite::FromTexture(std::make_shared<Texture>(2, 2));
    std::vector<bool> changes;
    const auto onValueChanged = toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    toggle.SetIsOn(true);  // already on
    EXPECT_TRUE(changes.empty());
    toggle.OnPointerClick({});
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(image.sprite, toggle.offSprite);
    toggle.SetIsOnWithoutNotify(true);
    // The silent setter still has to change the picture, while the list of changes stays at one
    // entry.
    EXPECT_EQ(image.sprite, toggle.onSprite);
    EXPECT_EQ(changes.size(), 1u);
}

TEST(Slider, ShowsItsClampedValueAsTheFillWidth) {
    TestSupport::TouchScene scene;
    GameObject& object = scene.Create("Slider");
    auto& slider = object.AddComponent<Slider>();
    auto& fill = object.CreateChild("Fill").ReplaceTransform<RectTransform>();
    slider.fillRect = &fill;
    slider.SetRange(0, 60);
    // The fill is (value - min) / (max - min) after clamping, so 15 gives 15 / 60 = 0.25, and 90
    // is held at 60 and fills the whole width.
    const struct { float value, shown, fill; } cases[] = {{30, 30, 0.5f}, {-5, 0, 0}, {90, 60, 1}, {15, 15, 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        slider.SetValue(c.value);
        EXPECT_FLOAT_EQ(slider.value(), c.shown);
        EXPECT_FLOAT_EQ(fill.anchorMax.x, c.fill);
        EXPECT_FLOAT_EQ(fill.anchorMin.x, 0);
    }
}

// Five cells in rows of two: full rows start at the left edge of their width, the short last row is centred, and a
// hidden child takes no cell.
TEST(GridLayout, PlacesActiveChildrenInCentredRowsFromTheTop) {
    TestSupport::TouchScene scene;
    GameObject& parent = scene.Create("Grid");
    parent.ReplaceTransform<RectTransform>();
    auto& grid = parent.AddComponent<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    grid.columns = 2;
    grid.paddingTop = 5;
    std::vector<RectTransform*> cells(6);
    for (auto*& cell : cells) cell = &parent.CreateChild("Cell").ReplaceTransform<RectTransform>();
    cells[2]->gameObject().SetActive(false);
    grid.Arrange();
    // Measured from the middle of the parent's top edge to each cell's centre. A full row is 100 +
    // 10 + 100 = 210 wide, so its centres lie at -55 and 55. The first row is at -(5 + 25) = -30,
    // and each further one is 50 + 20 = 70 lower.
    const Vector2 expected[] = {{-55, -30}, {55, -30}, {-55, -100}, {55, -100}, {0, -170}};
    const RectTransform* placed[] = {cells[0], cells[1], cells[3], cells[4], cells[5]};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(placed[i]->anchoredPosition(), expected[i]) << i;
        EXPECT_EQ(placed[i]->sizeDelta, (Vector2{100, 50})) << i;
    }
}

}  // namespace
