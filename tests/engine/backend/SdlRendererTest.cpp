// Frame lists drawn by SDL's software renderer on a surface, as headless runs and screenshots draw them.
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/backend/sdl/SurfaceRenderer.h"

using namespace Engine;

namespace {

// Quarters of four colours, so orientation is visible: red top left, green top right, blue bottom left, white
// bottom right.
std::shared_ptr<Texture> Corners() {
    // Indexed as [row][column] with the top row first; dividing the 8-pixel coordinates by 4 picks
    // the quarter.
    const Color quarters[2][2] = {{Color::FromRgba8(255, 0, 0), Color::FromRgba8(0, 255, 0)},
                                  {Color::FromRgba8(0, 0, 255), Color::White()}};
    auto t = std::make_shared<Texture>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) t->SetStraight(x, y, quarters[y / 4][x / 4]);
    return t;
}

// Draws the list once on a fresh surface of the list's own size and reads the pixels back, so no
// state carries over between cases.
std::unique_ptr<Texture> Drawn(const DrawList& list) {
    SurfaceRenderer renderer(list.Size());
    renderer.Draw(list);
    return renderer.Read();
}

TEST(SdlRenderer, QuadAxesPlaceTheTextureTurnedAndMirrored) {
    const auto picture = Corners();
    const Color red = Color::FromRgba8(255, 0, 0), green = Color::FromRgba8(0, 255, 0);
    const Color blue = Color::FromRgba8(0, 0, 255), white = Color::White();
    // A quad is an origin and two edges, one along the texture's width and one along its height.
    // In the quarter turn the width runs down from (40,0) and the height runs left, so the
    // texture's bottom left, blue, ends up at the top left and red at the top right.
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
        DrawList list({40, 40});
        list.DrawTexture(picture, {0, 0, 8, 8}, c.quad, Color::White());
        const auto frame = Drawn(list);
        ASSERT_NE(frame, nullptr);
        // The samples sit 2 pixels in from the edges, well away from the colour borders at 20.
        EXPECT_EQ(frame->GetStraight(2, 2), c.topLeft);
        EXPECT_EQ(frame->GetStraight(37, 2), c.topRight);
        EXPECT_EQ(frame->GetStraight(2, 37), c.bottomLeft);
    }
}

TEST(SdlRenderer, TintAlphaFillsAndClipsBlendOverWhatIsThere) {
    // A single white pixel, so the result shows the tint and nothing of the picture.
    auto white = std::make_shared<Texture>(1, 1);
    white->Fill(Texture::Premultiply(Color::White()));
    DrawList list({8, 8});
    list.Clear(Color::FromRgba8(0, 0, 200));
    // Half alpha over (0, 0, 200) gives red 0.5 * 255 = 127.5, green 0.5 * 0.5 * 255 = 63.75 and
    // blue 200 * 0.5 = 100. The checks allow 2 for rounding.
    list.DrawTexture(white, {0, 0, 1, 1}, Quad::Axis(0, 0, 4, 4), Color{1, 0.5f, 0, 0.5f});
    // The arguments are edges, not a size: x runs from 4 up to but not including 6. The fill
    // reaches to 8, so pixel 5 turns white and pixel 6 stays blue.
    list.SetClip(4, 0, 6, 8);
    list.FillQuad(Quad::Axis(4, 0, 4, 4), Color{1, 1, 1, 1});
    // Without this the clip would hide the next draws by itself, and the checks on them would
    // prove nothing.
    list.ResetClip();
    // Off-target, degenerate and fully transparent draws change nothing.
    list.DrawTexture(white, {0, 0, 1, 1}, Quad::Axis(-50, -50, 10, 10), Color::White());
    // Both edges run along x, so the quad has no area.
    list.DrawTexture(white, {0, 0, 1, 1}, {{0, 4}, {4, 0}, {8, 0}}, Color::White());
    list.FillQuad(Quad::Axis(0, 4, 8, 4), Color::Clear());
    const auto frame = Drawn(list);
    ASSERT_NE(frame, nullptr);
    const Pixel tinted = frame->At(1, 1);
    EXPECT_NEAR(tinted.r, 128, 2);
    EXPECT_NEAR(tinted.g, 64, 2);
    EXPECT_NEAR(tinted.b, 100, 2);
    EXPECT_EQ(tinted.a, 255);
    EXPECT_EQ(frame->At(5, 1), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(frame->At(6, 1), (Pixel{0, 0, 200, 255})) << "outside the clip";
    // This pixel lies under the fully transparent fill.
    EXPECT_EQ(frame->At(2, 6), (Pixel{0, 0, 200, 255}));
}

TEST(SdlRenderer, APictureIsUploadedOnceAndItsTextureGoesWithIt) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        // The inner scope ends the SdlRenderer, with the textures it made, before the SDL renderer
        // it draws through is destroyed.
        SdlRenderer renderer(sdl);
        EXPECT_FALSE(renderer.Premultiplied()) << "the software renderer blends straight alpha only";
        auto picture = Corners();
        DrawList list({16, 16});
        // Two draws from different parts of one picture, and the list drawn twice, still have to
        // share one texture.
        list.DrawTexture(picture, {0, 0, 2, 2}, Quad::Axis(0, 0, 8, 8), Color::White());
        list.DrawTexture(picture, {0, 0, 1, 1}, Quad::Axis(8, 8, 8, 8), Color::White());
        renderer.Draw(list);
        renderer.Draw(list);
        EXPECT_EQ(renderer.TextureCount(), 1u);

        // The test gives up its own reference and starts the list afresh, so the next Draw finds
        // the picture gone and drops its texture.
        picture.reset();
        list.Clear(Color::Black());
        renderer.Draw(list);
        EXPECT_EQ(renderer.TextureCount(), 0u);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST(DrawList, EqualListsAreTheSamePicture) {
    const auto picture = Corners();
    // Builds a new list on each call, so equality has to come from the contents. The picture is
    // shared by them all.
    auto make = [&](float x) {
        DrawList list({10, 10});
        list.Clear(Color::Black());
        list.DrawTexture(picture, {0, 0, 2, 2}, Quad::Axis(x, 0, 2, 2), Color::White());
        return list;
    };
    EXPECT_EQ(make(1), make(1));
    // Half a pixel is enough to make two lists differ.
    EXPECT_NE(make(1), make(1.5f));
    EXPECT_NE(make(1), DrawList({10, 12}));
}

}  // namespace
