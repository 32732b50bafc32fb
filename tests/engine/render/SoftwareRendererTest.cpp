/*
 * Checks the rasteriser on small textures, pixel by pixel: the two drawing modes against each
 * other, the mapping of a picture onto a turned quad, and blending. In deferred mode textures and
 * fills wait in a queue until Flush, so the target has to be flushed before it is compared.
 */
#include "engine/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

// A 2x2 checker of four colours, so orientation is visible: red top left, green top right, blue bottom left,
// white bottom right.
Texture Corners() {
    Texture t(2, 2);
    t.SetStraight(0, 0, Color::FromRgba8(255, 0, 0));
    t.SetStraight(1, 0, Color::FromRgba8(0, 255, 0));
    t.SetStraight(0, 1, Color::FromRgba8(0, 0, 255));
    t.SetStraight(1, 1, Color::White());
    return t;
}

void DrawScene(SoftwareRenderer& r, const Texture& picture) {
    r.Clear(Color::Black());
    r.FillQuad(Quad::Axis(10, 10, 280, 200), Color{0.2f, 0.4f, 0.9f, 0.5f});
    const float c = std::cos(0.6f), s = std::sin(0.6f);
    // The two axes are perpendicular and 120 long, which turns the square by 0.6 radians about its
    // corner at (150, 20).
    r.DrawTexture(picture, {0, 0, 2, 2}, {{150, 20}, {120 * c, 120 * s}, {-120 * s, 120 * c}}, Color::White());
    r.SetClip(40, 100, 200, 260);
    r.DrawTexture(picture, {0, 0, 2, 2}, Quad::Axis(0, 90, 300, 180), Color{1, 1, 1, 0.7f});
    // The clip is lifted before a deferred renderer is flushed, so a queued draw has to keep the
    // clip it was made under.
    r.ResetClip();
}

TEST(SoftwareRenderer, DeferredBandsDrawExactlyWhatImmediateDrawsDraw) {
    const Texture picture = Corners();
    Texture immediate(300, 300), deferred(300, 300);
    SoftwareRenderer now(immediate);
    DrawScene(now, picture);
    SoftwareRenderer later(deferred, SoftwareRenderer::Mode::Deferred);
    DrawScene(later, picture);
    // The blue quad covers (150, 150), so black here shows that it is still queued.
    EXPECT_EQ(deferred.At(150, 150), (Pixel{0, 0, 0, 255}));  // cleared at once, the rest waits for the flush
    later.Flush();
    int different = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) different += !(immediate.At(x, y) == deferred.At(x, y));
    EXPECT_EQ(different, 0);
}

TEST(SoftwareRenderer, QuadAxesPlaceTheTextureTurnedAndMirrored) {
    const Texture picture = Corners();
    const Color red = Color::FromRgba8(255, 0, 0), green = Color::FromRgba8(0, 255, 0);
    const Color blue = Color::FromRgba8(0, 0, 255), white = Color::White();
    // A quad is an origin and two axes, which carry the texture's right and down directions. In
    // the quarter turn the origin is the top right corner, x runs down and y runs left, so red
    // lands top right, blue top left and white bottom left.
    const struct {
        const char* name;
        Quad quad;
        Color topLeft, topRight, bottomLeft;
    } cases[] = {
        {"as is", Quad::Axis(0, 0, 40, 40), red, green, blue},
        {"mirrored", {{40, 0}, {-40, 0}, {0, 40}}, green, red, white},
        {"quarter turn", {{40, 0}, {0, 40}, {-40, 0}}, blue, red, white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Texture target(40, 40);
        SoftwareRenderer(target).DrawTexture(picture, {0, 0, 2, 2}, c.quad, Color::White());
        EXPECT_EQ(target.GetStraight(2, 2), c.topLeft);
        EXPECT_EQ(target.GetStraight(37, 2), c.topRight);
        EXPECT_EQ(target.GetStraight(2, 37), c.bottomLeft);
    }
}

TEST(SoftwareRenderer, TintAndAlphaBlendOverWhatIsThere) {
    Texture target(4, 4);
    SoftwareRenderer r(target);
    r.Clear(Color::FromRgba8(0, 0, 200));
    Texture white(1, 1);
    white.Fill(Texture::Premultiply(Color::White()));
    r.DrawTexture(white, {0, 0, 1, 1}, Quad::Axis(0, 0, 4, 4), Color{1, 0.5f, 0, 0.5f});
    const Pixel p = target.At(1, 1);
    // Red is 0.5 * 255 = 127.5, green 0.5 * 0.5 * 255 = 63.75, and blue keeps half of 200. The
    // tolerance of 1 takes up the rounding.
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_NEAR(p.g, 64, 1);
    EXPECT_NEAR(p.b, 100, 1);
    EXPECT_EQ(p.a, 255);
    // Off-target, degenerate and fully transparent draws change nothing.
    const Pixel before = target.At(0, 0);
    r.DrawTexture(white, {0, 0, 1, 1}, Quad::Axis(-50, -50, 10, 10), Color::White());
    // The axes are parallel, so the quad has no area and its mapping cannot be inverted.
    r.DrawTexture(white, {0, 0, 1, 1}, {{0, 0}, {4, 0}, {8, 0}}, Color::White());
    r.FillQuad(Quad::Axis(0, 0, 4, 4), Color::Clear());
    EXPECT_EQ(target.At(0, 0), before);
}

}  // namespace
