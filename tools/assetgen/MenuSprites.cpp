/*
 * Paints the menu's backdrop, its little isometric town and the plate behind the gem balance, and
 * registers one job for each. AddMenuSprites just appends jobs; the painting happens when a job is
 * run. The painters keep no state between calls and use fixed seeds. Within a picture later shapes
 * cover earlier ones, so the order of the calls is part of the drawing.
 */
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/IsoPainter.h"
#include "tools/assetgen/Scenery.h"
#include "tools/assetgen/SpriteJob.h"

namespace AssetGen {

namespace {

// Morning sky over a far skyline and a green rise: light at the top for the bar, calm in the middle for the buttons.
void MenuBackground(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Scenery::Sky(c, Rgba::Hex(0x3E8EDE), Rgba::Hex(0x8FD0FF), Rgba::Hex(0xFFE1B3), 0.55f);
    // The centre scales with the picture but the radii are fixed pixels: at 540 x 960 it lies near
    // (97, 134), so the glow runs off the top and left edges.
    c.SoftEllipse(w * 0.18f, h * 0.14f, 190, 190, Rgba::Hex(0xFFF6C8, 0.55f));
    Scenery::Clouds(c, 7, 7, h * 0.08f, h * 0.5f, 30.0f, 60.0f, Rgba::Hex(0xFFFFFF, 0.5f));
    // Two layers of far towers, paler the further away.
    Scenery::Towers(c, 11, h * 0.78f, 60, 190, Rgba::Hex(0xA9C7E8));
    Scenery::Towers(c, 23, h * 0.84f, 40, 140, Rgba::Hex(0x86A9D6));
    // The blend starts at 0.82h, the hill's highest point, and reaches the darker green at the
    // bottom edge, which keeps the factor within 0..1.
    c.FillPolygon(
        {{0, h * 0.86f}, {w * 0.35f, h * 0.83f}, {w * 0.7f, h * 0.85f}, {w, h * 0.82f}, {w, h}, {0, h}},
        [&](float, float y) { return Rgba::Hex(0x7CCB6B).Mix(Rgba::Hex(0x4E9E52), (y - h * 0.82f) / (h * 0.18f)); });
}

// A small isometric town on a 3 x 3 plot, the picture over the title.
void MenuLogo(Canvas& c) {
    IsoPainter iso(c, c.Width() * 0.5f, c.Height() * 0.62f, 120.0f);
    for (int u = -1; u <= 1; ++u)
        for (int v = -1; v <= 1; ++v) {
            // A negative odd sum gives -1 here, not 1, so testing against 0 keeps the checkerboard
            // right on both sides of the centre.
            const Rgba tile = (u + v) % 2 == 0 ? Rgba::Hex(0x8ED07A) : Rgba::Hex(0x79BE67);
            iso.Box({u - 0.5f, v - 0.5f, u + 0.5f, v + 0.5f, -14, 0}, tile.Darker(0.25f), tile);
        }
    // Listed from the far corner (u + v = 2) to the near one (-2), so nearer houses paint over
    // those behind; keep that order when adding or moving one.
    const struct {
        float u, v, height;
        Rgba wall, roof;
    } houses[] = {
        {1, 1, 34, Rgba::Hex(0xF2E6D0), Rgba::Hex(0xE0524F)},  {0, 1, 58, Rgba::Hex(0xFFD27A), Rgba::Hex(0x4AA3F0)},
        {1, 0, 46, Rgba::Hex(0xCFE8FF), Rgba::Hex(0xA66CF0)},  {-1, 1, 30, Rgba::Hex(0xFFE8E0), Rgba::Hex(0xFF9838)},
        {0, 0, 92, Rgba::Hex(0xF7F3EA), Rgba::Hex(0x5CCB5F)},  {1, -1, 30, Rgba::Hex(0xFFF0C8), Rgba::Hex(0xE0524F)},
        {-1, 0, 50, Rgba::Hex(0xE6F2D8), Rgba::Hex(0x4AA3F0)}, {0, -1, 40, Rgba::Hex(0xFFE0B8), Rgba::Hex(0xA66CF0)},
        {-1, -1, 64, Rgba::Hex(0xDDE8FF), Rgba::Hex(0xFF9838)}};
    for (const auto& house : houses) {
        const Block b{house.u - 0.3f, house.v - 0.3f, house.u + 0.3f, house.v + 0.3f, 0, house.height};
        iso.Shadow(house.u, house.v, 0.42f);
        WallPattern pattern;
        pattern.base = house.wall;
        pattern.columns = 2;
        pattern.floorHeight = 18;
        pattern.groundFloor = 18;
        pattern.windowWidth = 7;
        pattern.windowHeight = 9;
        pattern.seed = static_cast<std::uint32_t>(house.height);
        iso.Box(b, pattern, pattern, house.wall.Lighter(0.2f));
        iso.HipRoof(b, 22, house.roof, 0.3f, 0.04f);
    }
}

// The dark rounded plate that carries the gem balance over the sky.
void BalancePill(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // Shadow, white rim, then dark fill: the fill is inset 5 px from the white shape on every
    // side, and that margin is the visible rim.
    c.FillRoundRect(2, 4, w - 4, h - 6, h / 2 - 4, Rgba::Hex(0x1B2450, 0.35f));
    c.FillRoundRect(4, 2, w - 8, h - 8, h / 2 - 6, Rgba::Hex(0xFFFFFF, 0.85f));
    c.FillRoundRect(9, 7, w - 18, h - 18, h / 2 - 11,
                    [&](float, float y) { return Rgba::Hex(0x2F3E7A, 0.92f).Mix(Rgba::Hex(0x1E2A5C, 0.92f), y / h); });
}

}  // namespace

void AddMenuSprites(std::vector<AssetJob>& jobs) {
    jobs.push_back(SpriteJob("Menu.Background", "sprites/ui/Menu/Background.png", 540, 960, MenuBackground));
    jobs.push_back(SpriteJob("Menu.Logo", "sprites/ui/Menu/Logo.png", 512, 256, MenuLogo));
    jobs.push_back(SpriteJob("Menu.Pill", "sprites/ui/Menu/Pill.png", 256, 128, BalancePill));
}

}  // namespace AssetGen
