#include "engine/render/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "support/TouchScene.h"
#include "tests/engine/render/CountingFontSource.h"

namespace Engine {
namespace {

class TextTest : public ::testing::Test {
protected:
    TextTest() {
        Graphics::SetFontSource(fonts);
        label.text = "Score";
        label.fontSize = 40.0f;
    }

    // The label drawn alone at a scale: the one line's quad.
    Quad DrawAt(float pixelsPerUnit) {
        DrawList list;
        UiPlacement placement;
        placement.quad = Quad::Axis(0.0f, 0.0f, 400.0f * pixelsPerUnit, 100.0f * pixelsPerUnit);
        placement.pixelsPerUnit = pixelsPerUnit;
        label.Draw(list, placement);
        EXPECT_EQ(list.Commands().size(), 1u);
        return list.Commands().empty() ? Quad{} : list.Commands().back().quad;
    }

    TestSupport::TouchScene scene;
    std::shared_ptr<Testing::CountingFontSource> fonts = std::make_shared<Testing::CountingFontSource>();
    Text& label = scene.Create("Label").AddComponent<Text>();
};

// A label that grows from nothing (a window's pop) is rendered at a few stepped sizes drawn scaled, not at a new size
// every frame; once its size holds it is rendered at that size, pixel for pixel.
TEST_F(TextTest, AGrowingLabelTakesAFewSizesAndItsOwnOnceItRests) {
    label.minFontScale = 1.0f;  // the fake font's lines keep their width at every size: no fitting in the way
    EXPECT_FLOAT_EQ(DrawAt(1.0f).axisY.y, 40.0f);
    EXPECT_EQ(fonts->sizes.size(), 1u) << "a label's first frame is drawn at its own size";

    fonts->sizes.clear();
    for (int frame = 1; frame <= 60; ++frame) {
        const float scale = 0.05f + 1.5f * static_cast<float>(frame) / 60.0f;
        const Quad quad = DrawAt(scale);
        EXPECT_NEAR(quad.axisY.y, std::round(40.0f * scale), std::round(40.0f * scale) * 0.1f + 0.5f)
            << "drawn at the size it has in this frame";
    }
    EXPECT_LE(fonts->sizes.size(), 20u) << "sixty sizes in a row from 2 to 62 pixels render four a doubling";

    DrawAt(1.2f);
    EXPECT_FLOAT_EQ(DrawAt(1.2f).axisY.y, 48.0f);
    EXPECT_EQ(fonts->lastSize, 48) << "at rest, rendered at its own size";
}

}  // namespace
}  // namespace Engine
