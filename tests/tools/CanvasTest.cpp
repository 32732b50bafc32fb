#include "tools/assetgen/Canvas.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using AssetGen::Canvas;
using AssetGen::Rgba;

std::uint8_t At(const std::vector<std::uint8_t>& rgba, int width, int x, int y, int channel) {
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + static_cast<std::size_t>(channel)];
}

// The left half of pixel column 2 is covered: coverage shows as alpha, and the colour of a partly covered pixel
// stays the shape's colour rather than fading towards the transparent background's black.
TEST(Canvas, EdgePixelsGetPartialCoverageWithoutDarkFringes) {
    Canvas c(4, 4, 4);
    c.FillPolygon({{0, 0}, {2.5f, 0}, {2.5f, 4}, {0, 4}}, Rgba::Hex(0xFF8000));
    const auto rgba = c.ToRgba8();
    EXPECT_EQ(At(rgba, 4, 1, 1, 3), 255);
    EXPECT_NEAR(At(rgba, 4, 2, 1, 3), 128, 2);
    EXPECT_EQ(At(rgba, 4, 3, 1, 3), 0);
    EXPECT_EQ(At(rgba, 4, 2, 1, 0), 255);
    EXPECT_NEAR(At(rgba, 4, 2, 1, 1), 128, 2);
    EXPECT_EQ(At(rgba, 4, 2, 1, 2), 0);
}

TEST(Canvas, TranslucentPaintBlendsOverWhatIsBeneath) {
    Canvas c(2, 2, 2);
    c.FillPolygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, Rgba::Hex(0x0000FF));
    c.FillPolygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, Rgba::Hex(0xFF0000, 0.5f));
    const auto rgba = c.ToRgba8();
    EXPECT_NEAR(At(rgba, 2, 0, 0, 0), 128, 1);
    EXPECT_NEAR(At(rgba, 2, 0, 0, 2), 128, 1);
    EXPECT_EQ(At(rgba, 2, 0, 0, 3), 255);
}

TEST(Canvas, ShapesOutsideThePictureAreClippedSafely) {
    Canvas c(8, 8, 3);
    c.FillPolygon({{-20, -20}, {30, -10}, {4, 40}}, Rgba::Hex(0xFFFFFF));
    c.StrokePolyline({{-5, 4}, {20, 4}}, 3, Rgba::Hex(0x000000));
    const auto rgba = c.ToRgba8();
    EXPECT_EQ(At(rgba, 8, 4, 7, 3), 255);
}

}  // namespace
