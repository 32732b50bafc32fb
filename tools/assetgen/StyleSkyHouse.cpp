/*
 * Paints one glass tower for a given level, with tint, proportions and roof all worked out from
 * that number. Levels up to 3 are a single low block with a roof garden and return early. Higher
 * ones stand on a podium, stack one or more tiers that narrow as they rise, and end in one of
 * three tops. The last tier's block outlives the loop because the tops are placed from it.
 */
#include "tools/assetgen/BuildingStyles.h"
#include "tools/assetgen/StyleKit.h"

namespace AssetGen {

namespace {

WallPattern Glass(Rgba tint, int level) {
    WallPattern g;
    g.base = tint;
    g.texture = WallTexture::Curtain;
    g.frame = tint.Mix(Rgba::Hex(0xEAF4FA), 0.65f);
    g.floorHeight = 8;
    g.groundFloor = 10;
    g.seed = static_cast<std::uint32_t>(level) * 5u;
    return g;
}

// Lays the lawn one unit above the block's top, so the caller passes the height of the finished
// roof as z1, not that of the walls.
void RoofGarden(IsoPainter& p, const Block& b) {
    const float in = 0.04f;
    p.Face({{b.u0 + in, b.v0 + in, b.z1 + 1},
            {b.u1 - in, b.v0 + in, b.z1 + 1},
            {b.u1 - in, b.v1 - in, b.z1 + 1},
            {b.u0 + in, b.v1 - in, b.z1 + 1}},
           Rgba::Hex(0x79C46A), false);
    Kit::Bush(p, b.u0 + 0.08f, b.v1 - 0.1f, 6, Rgba::Hex(0x4FA65A));
    Kit::Bush(p, b.u1 - 0.07f, b.v0 + 0.08f, 5, Rgba::Hex(0x66B85C));
}

}  // namespace

// Glass towers: curtain walls whose tint moves from teal to violet and gold, rising in setback tiers.
void DrawSkyHouseTower(IsoPainter& p, int level) {
    const float t = Kit::Fraction(level);
    const Rgba tint = Rgba::Hsv(0.47f + 0.024f * static_cast<float>(level - 1), 0.45f + 0.1f * t, 0.9f);
    const Rgba steel = Rgba::Hex(0xD7DEE6);
    p.outline = tint.Mix(Rgba::Hex(0x14202E), 0.82f).WithAlpha(0.92f);
    const WallPattern glass = Glass(tint, level);

    if (level <= 3) {
        const float a = 0.26f + 0.02f * static_cast<float>(level), b = 0.22f + 0.02f * static_cast<float>(level);
        const float h = 22.0f + 9.0f * static_cast<float>(level);
        p.Shadow(0, 0, a * 1.25f);
        const Block body{-a, -b, a, b, 0, h};
        p.Box(body, glass, glass, steel);
        p.FlatRoof(body, 3, steel, Rgba::Hex(0xB9C3CC));
        RoofGarden(p, {-a, -b, a, b, 0, h + 3});
        // Entrance canopy.
        p.Box({-0.06f, -b - 0.05f, 0.08f, -b, 14, 17}, steel, steel.Lighter(0.2f));
        return;
    }
    // Integer division adds a tier every four levels: 4 to 7 have one, 8 to 11 two, 12 to 15
    // three.
    const int tiers = 1 + (level - 4) / 4;
    const float total = 70.0f + 7.0f * static_cast<float>(level - 4);
    // The footprint stops growing at level 12, where base is 0.172; beyond that the tower only
    // gets taller.
    const float base = 0.14f + 0.004f * static_cast<float>(std::min(level, 12) - 4);
    p.Shadow(0, 0, base * 1.6f);
    // Podium.
    const Block podium{-base - 0.08f, -base - 0.08f, base + 0.08f, base + 0.08f, 0, 14};
    WallPattern lobby = glass;
    lobby.base = tint.Mix(Rgba::Hex(0x2A3442), 0.35f);
    p.Box(podium, lobby, lobby, steel);
    float z = 14;
    float half = base;
    // The podium's 14 is part of the total. At level 8 the total is 98, so two tiers of 42 fill
    // the span from 14 to 98.
    const float tierHeight = (total - 14) / static_cast<float>(tiers);
    Block top{};
    for (int i = 0; i < tiers; ++i) {
        const float shift = (level % 2 == 0) ? 0.0f : 0.02f * static_cast<float>(i);
        // Odd values get a slab-shaped tower with dark mullions, even ones a square tower with light mullions.
        const float stretch = level % 2 == 1 ? 1.3f : 1.0f;
        // Multiplying u and dividing v by the same stretch keeps the floor area equal. On odd
        // levels the low edges move by the full shift and the high edges by 0.3 of it, so the
        // second tier moves 0.02 on one side and 0.006 on the other, and loses a little width.
        top = {-half * stretch + shift,
               -half / stretch + shift,
               half * stretch + shift * 0.3f,
               half / stretch + shift * 0.3f,
               z,
               z + tierHeight};
        WallPattern tierGlass = glass;
        if (level % 2 == 1) {
            tierGlass.frame = tint.Mix(Rgba::Hex(0x1B2430), 0.3f);
        }
        tierGlass.seed += static_cast<std::uint32_t>(i);
        p.Box(top, tierGlass, tierGlass, steel);
        p.Box({top.u0 - 0.008f, top.v0 - 0.008f, top.u1 + 0.008f, top.v1 + 0.008f, top.z1 - 2.5f, top.z1}, steel,
              steel);
        z += tierHeight;
        half *= 0.84f;
    }
    // Level 9 gets the pointed crown, 10 the mast and 11 the helipad. MaxLevel is tested here,
    // ahead of the other cases, so it has the crown whatever its remainder.
    if (level % 4 == 1 || level == MaxLevel) {
        // Pointed glass crown and, for the tallest, a spire.
        p.HipRoof(top, 14 + 0.8f * static_cast<float>(level - 4), tint.Lighter(0.25f), 0.0f, 0.0f);
        // Repeats the crown's height so that the line starts at the roof's point.
        const Vec2 tip = p.Project({(top.u0 + top.u1) / 2, (top.v0 + top.v1) / 2, top.z1 + 14 + 0.8f * (level - 4)});
        p.Target().StrokeLine(tip, {tip.x, std::max(3.0f, tip.y - 18)}, 2.0f, steel.Scaled(0.8f));
    } else if (level % 4 == 3) {
        // Helipad.
        p.FlatRoof(top, 2, steel, Rgba::Hex(0x5C6670));
        const Vec2 c = p.Project({(top.u0 + top.u1) / 2, (top.v0 + top.v1) / 2, top.z1 + 2});
        // Half the roof's u span in screen units; the ring is drawn half as high as it is wide so
        // that it seems to lie flat.
        const float r = (top.u1 - top.u0) * 128.0f * 0.5f;
        p.Target().StrokePolyline(Canvas::EllipsePoints(c.x, c.y, r, r / 2, 24), 1.4f, Rgba::Hex(0xF4F4F4), true);
        p.Target().StrokeLine({c.x - r * 0.25f, c.y - r * 0.18f}, {c.x - r * 0.25f, c.y + r * 0.18f}, 1.6f,
                              Rgba::Hex(0xF4D35E));
        p.Target().StrokeLine({c.x + r * 0.25f, c.y - r * 0.18f}, {c.x + r * 0.25f, c.y + r * 0.18f}, 1.6f,
                              Rgba::Hex(0xF4D35E));
        p.Target().StrokeLine({c.x - r * 0.25f, c.y}, {c.x + r * 0.25f, c.y}, 1.6f, Rgba::Hex(0xF4D35E));
    } else {
        p.FlatRoof(top, 3, steel, Rgba::Hex(0xA9B3BD));
        const float cu = (top.u0 + top.u1) / 2, cv = (top.v0 + top.v1) / 2;
        p.Box({cu - 0.03f, cv - 0.02f, cu + 0.04f, cv + 0.04f, top.z1 + 3, top.z1 + 10}, steel.Scaled(0.9f), steel);
        const Vec2 base2 = p.Project({cu, cv, top.z1 + 10});
        p.Target().StrokeLine(base2, {base2.x, std::max(3.0f, base2.y - 22)}, 1.6f, Rgba::Hex(0x59616B));
        // Uses the same limited y as the mast, so the light stays on its tip.
        p.Target().FillCircle(base2.x, std::max(3.0f, base2.y - 22), 2.2f, Rgba::Hex(0xF25C54));
    }
}

}  // namespace AssetGen
