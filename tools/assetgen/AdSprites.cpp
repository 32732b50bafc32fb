#include <cmath>

#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/IsoPainter.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/SpriteJob.h"

namespace AssetGen {

namespace {

constexpr float Pi = 3.14159265f;

// A made-up advertiser's picture: a tower on a floating island in a burst of light, and a call-to-action pill at the
// bottom. The ad view lays its own countdown and close button over the top corners, so those stay quiet.
void FullScreenAd(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const Rgba top = Rgba::Hex(0x4B2A8A), low = Rgba::Hex(0xF26D8F);
    c.FillPolygon({{0, 0}, {w, 0}, {w, h}, {0, h}}, [&](float, float y) { return top.Mix(low, y / h); });
    const float cx = w * 0.5f, cy = h * 0.46f;
    for (int ray = 0; ray < 14; ++ray) {
        const float a0 = ray * 2 * Pi / 14, a1 = a0 + Pi / 14;
        c.FillPolygon(
            {{cx, cy}, {cx + std::cos(a0) * h, cy + std::sin(a0) * h}, {cx + std::cos(a1) * h, cy + std::sin(a1) * h}},
            Rgba::Hex(0xFFFFFF, 0.07f));
    }
    c.SoftEllipse(cx, cy, 230, 230, Rgba::Hex(0xFFE9A8, 0.55f));
    Rng rng(31);
    for (int star = 0; star < 24; ++star) {
        const float x = rng.Range(0.0f, w), y = rng.Range(h * 0.05f, h * 0.75f), r = rng.Range(2.0f, 5.0f);
        c.FillCircle(x, y, r, Rgba::Hex(0xFFF6D0, rng.Range(0.4f, 0.9f)));
    }

    // The island: a thick grassy plot with rock hanging under it.
    IsoPainter iso(c, cx, h * 0.56f, 150.0f);
    c.FillPolygon({{cx - 150, h * 0.56f}, {cx + 150, h * 0.56f}, {cx + 40, h * 0.71f}, {cx - 30, h * 0.74f}},
                  [&](float, float y) { return Rgba::Hex(0x8A6A55).Mix(Rgba::Hex(0x4A3340), (y - h * 0.56f) / 120); });
    for (int u = -1; u <= 0; ++u)
        for (int v = -1; v <= 0; ++v) {
            const Rgba tile = (u + v) % 2 == 0 ? Rgba::Hex(0x8ED07A) : Rgba::Hex(0x79BE67);
            iso.Box({u * 1.0f, v * 1.0f, u + 1.0f, v + 1.0f, -22, 0}, tile.Darker(0.3f), tile);
        }
    // A stepped tower in the middle and two small houses beside it.
    const Rgba walls[] = {Rgba::Hex(0xFFD27A), Rgba::Hex(0xFFE8C8), Rgba::Hex(0xCFE8FF)};
    float z = 0;
    for (int step = 0; step < 3; ++step) {
        const float half = 0.42f - step * 0.1f, tall = 70.0f - step * 12.0f;
        WallPattern pattern;
        pattern.base = walls[step];
        pattern.columns = 3 - step;
        pattern.floorHeight = 22;
        pattern.groundFloor = 22;
        pattern.seed = static_cast<std::uint32_t>(step + 5);
        iso.Box({-half, -half, half, half, z, z + tall}, pattern, pattern, walls[step].Lighter(0.2f));
        z += tall;
    }
    iso.Dome(0, 0, z, 0.14f, 40, Rgba::Hex(0xFFB13B));
    iso.Box({0.55f, -0.85f, 0.9f, -0.5f, 0, 40}, Rgba::Hex(0xF2E6D0), Rgba::Hex(0xFFF4E0));
    iso.HipRoof({0.55f, -0.85f, 0.9f, -0.5f, 0, 40}, 20, Rgba::Hex(0xE0524F), 0.2f);
    iso.Box({-0.9f, 0.5f, -0.55f, 0.85f, 0, 34}, Rgba::Hex(0xE6F2D8), Rgba::Hex(0xF4FBEA));
    iso.HipRoof({-0.9f, 0.5f, -0.55f, 0.85f, 0, 34}, 18, Rgba::Hex(0x4AA3F0), 0.2f);

    // Headline bars (the advertiser's words, too small to matter) and the pill under them.
    c.FillRoundRect(w * 0.18f, h * 0.13f, w * 0.64f, 34, 17, Rgba::Hex(0xFFFFFF, 0.92f));
    c.FillRoundRect(w * 0.28f, h * 0.13f + 50, w * 0.44f, 22, 11, Rgba::Hex(0xFFFFFF, 0.6f));
    c.FillRoundRect(w * 0.2f + 4, h * 0.84f + 6, w * 0.6f, 84, 42, Rgba::Hex(0x1B2450, 0.35f));
    c.FillRoundRect(w * 0.2f, h * 0.84f, w * 0.6f, 84, 42,
                    [&](float, float y) { return Rgba::Hex(0x6FE07A).Mix(Rgba::Hex(0x3BA54A), (y - h * 0.84f) / 84); });
    c.FillRoundRect(w * 0.3f, h * 0.84f + 30, w * 0.4f, 24, 12, Rgba::Hex(0xFFFFFF, 0.95f));
}

// The banner strip: the advertiser's small picture on the left, its words in the middle, a button on the right.
void BannerAd(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillPolygon({{0, 0}, {w, 0}, {w, h}, {0, h}},
                  [&](float x, float) { return Rgba::Hex(0x2F3E7A).Mix(Rgba::Hex(0x5B3A8E), x / w); });
    c.FillPolygon({{0, 0}, {w, 0}, {w, 3}, {0, 3}}, Rgba::Hex(0xFFFFFF, 0.35f));
    c.FillRoundRect(10, 10, h - 20, h - 20, 14, Rgba::Hex(0x8FD0FF));
    IsoPainter iso(c, 10 + (h - 20) * 0.5f, h * 0.66f, 50.0f);
    iso.outlineWidth = 1.0f;
    iso.Box({-0.4f, -0.4f, 0.4f, 0.4f, 0, 22}, Rgba::Hex(0xFFD27A), Rgba::Hex(0xFFE8B0));
    iso.HipRoof({-0.4f, -0.4f, 0.4f, 0.4f, 0, 22}, 14, Rgba::Hex(0xE0524F), 0.2f);
    c.FillRoundRect(h + 6, h * 0.28f, w * 0.42f, 18, 9, Rgba::Hex(0xFFFFFF, 0.92f));
    c.FillRoundRect(h + 6, h * 0.28f + 28, w * 0.28f, 14, 7, Rgba::Hex(0xFFFFFF, 0.55f));
    const float bw = 150, bx = w - bw - 18;
    c.FillRoundRect(bx, h * 0.25f, bw, h * 0.5f, h * 0.25f,
                    [&](float, float y) { return Rgba::Hex(0xFFB13B).Mix(Rgba::Hex(0xF08A1C), y / h); });
    c.FillRoundRect(bx + 35, h * 0.5f - 6, bw - 70, 12, 6, Rgba::Hex(0xFFFFFF, 0.95f));
}

}  // namespace

void AddAdSprites(std::vector<AssetJob>& jobs) {
    jobs.push_back(SpriteJob("Ad.FullScreen", "sprites/ads/FullScreen.png", 540, 960, FullScreenAd));
    jobs.push_back(SpriteJob("Ad.Banner", "sprites/ads/Banner.png", 640, 100, BannerAd));
}

}  // namespace AssetGen
