/*
 * Checks how a text's pixel size is chosen for a box, first by calling TextFitter directly and
 * then through a Text label with a placement. EvenFont gives both predictable measures, so each
 * expected size can be worked out by hand. The fixture installs that font in Graphics before a
 * test and resets Graphics after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Text.h"
#include "engine/render/TextFitter.h"

using namespace Engine;

namespace {

// Every byte half the pixel size wide and lines one pixel size tall, so the expected sizes are plain arithmetic.
class EvenFont final : public IFontSource {
public:
    // The checks read sizes, line counts and extents, so no texture is needed.
    std::shared_ptr<Texture> RenderLine(const std::string&, int, bool) override { return nullptr; }
    Vector2Int Measure(const std::string& utf8, int pixelSize, bool) override {
        // Multiplies before dividing, so rounding down happens once: 3 bytes at 33 pixels are 99 /
        // 2 = 49 wide.
        return {static_cast<int>(utf8.size()) * pixelSize / 2, pixelSize};
    }
    int LineHeight(int pixelSize, bool) override { return pixelSize; }
};

class TextFitterTest : public ::testing::Test {
protected:
    TextFitterTest() { Graphics::SetFontSource(std::make_shared<EvenFont>()); }
    ~TextFitterTest() override { Graphics::Reset(); }
};

TEST_F(TextFitterTest, ALabelShrinksToTheLargestSizeAtWhichItFitsItsBoxButNotBelowTheFloor) {
    const struct {
        const char* name;
        const char* text;
        bool wrap;
        Vector2 box;
        // The authored size is the upper end of the search and the floor its lower end.
        int pixelSize, floor;
        int expectedSize;
        int expectedLines;
        bool fits;
    } cases[] = {
        {"fits as authored", "- 64", false, {100, 70}, 40, 24, 40, 1, true},
        // 6 bytes × size / 2 <= 100 holds up to 33.
        {"a number too wide shrinks on one line", "- 2048", false, {100, 70}, 40, 24, 33, 1, true},
        // Two lines at every size from 29 to 40; they stand 70 px tall at 35.
        {"a paragraph too tall shrinks until its lines fit", "aaaa bbbb cccc", true, {200, 70}, 40, 20, 35, 2, true},
        {"no height limit", "aaaa bbbb cccc", true, {200, 0}, 40, 20, 40, 2, true},
        {"nothing fits above the floor: the floor", "a very long label", false, {60, 40}, 40, 24, 24, 1, false},
        {"no box at all", "anything at all", false, {0, 0}, 40, 24, 40, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedText fitted = TextFitter::Fit(c.text, false, c.wrap, c.pixelSize, c.floor, c.box);
        EXPECT_EQ(fitted.pixelSize, c.expectedSize);
        EXPECT_EQ(static_cast<int>(fitted.lines.size()), c.expectedLines);
        EXPECT_EQ(fitted.fits, c.fits);
        // At the floor a text may still overflow: 17 bytes at 24 pixels are 204 wide in a box of
        // 60. The extent is therefore held to the box only where a fit is expected.
        if (c.fits) {
            // A box side of 0 sets no limit in that direction.
            EXPECT_TRUE(c.box.x <= 0 || static_cast<float>(fitted.extent.x) <= c.box.x);
            EXPECT_TRUE(c.box.y <= 0 || static_cast<float>(fitted.extent.y) <= c.box.y);
        }
    }
}

TEST_F(TextFitterTest, ATextFollowsItsPlacementAndANewStringIsFittedAnew) {
    Text label;
    label.fontSize = 80.0f;
    label.wrap = false;
    label.text = "12";
    UiPlacement placement;
    placement.pixelsPerUnit = 0.5f;  // the smallest window: 40 px
    placement.quad = Quad::Axis(0, 0, 100, 50);
    // The authored size is 80 × 0.5 = 40, and two bytes at 40 are 40 pixels wide, well within 100.
    EXPECT_EQ(label.Fitted(placement).pixelSize, 40);

    label.text = "1073741824";  // 10 bytes: 100 px wide at 20 px, the largest that fits
    EXPECT_EQ(label.Fitted(placement).pixelSize, 24) << "shrunk no further than its floor, 0.6 of 40";
    // Ten bytes at the floor of 24 are 120 pixels wide, still over 100.
    EXPECT_FALSE(label.Fitted(placement).fits);
    // Lowers the floor to 0.5 × 40 = 20, where ten bytes are exactly 100 wide. Text and placement
    // stay the same, so a result kept from the last call must not be reused when only this
    // changes.
    label.minFontScale = 0.5f;
    EXPECT_EQ(label.Fitted(placement).pixelSize, 20);
    EXPECT_TRUE(label.Fitted(placement).fits);

    placement.quad = Quad::Axis(0, 0, 300, 50);
    // Ten bytes at 40 are 200 pixels wide, within 300.
    EXPECT_EQ(label.Fitted(placement).pixelSize, 40) << "a wider box takes the authored size back";
}

}  // namespace
