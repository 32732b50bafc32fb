/*
 * Paints one isometric New York building for a given level, in one of two forms. The level picks a
 * wall colour and fills a shared wall pattern. Levels up to 5 then draw a single block with a
 * stoop and return early, while higher ones stack shrinking tiers from the ground up and finish
 * with a water tower or a stepped crown. The outline colour is kept on the painter and read back
 * by the water tower, so it has to be set before any drawing.
 */
#include "tools/assetgen/BuildingStyles.h"
#include "tools/assetgen/StyleKit.h"

namespace AssetGen {

namespace {

// Blends neighbouring keys: eight keys make seven spans, so a fraction of 0.5 gives x = 3.5 and
// mixes keys 3 and 4 evenly. The cap at 6 keeps keys[i + 1] inside the array when the fraction is
// 1, where a weight of 1 yields the last key.
Rgba Ramp(int level) {
    static const Rgba keys[] = {Rgba::Hex(0x7A4A33), Rgba::Hex(0x9A5A3E), Rgba::Hex(0xB86F4E), Rgba::Hex(0xD9B98C),
                                Rgba::Hex(0xE6DCC2), Rgba::Hex(0xC8C6BE), Rgba::Hex(0xAEB9C4), Rgba::Hex(0xD8C38A)};
    const float x = Kit::Fraction(level) * 7.0f;
    const int i = std::min(6, static_cast<int>(x));
    return keys[i].Mix(keys[i + 1], x - static_cast<float>(i));
}

void WaterTower(IsoPainter& p, float u, float v, float z) {
    const Rgba wood = Rgba::Hex(0x8A5A3C);
    for (float du : {-0.03f, 0.03f}) {
        for (float dv : {-0.03f, 0.03f}) {
            const Vec2 a = p.Project({u + du, v + dv, z}), b = p.Project({u + du, v + dv, z + 9});
            p.Target().StrokeLine(a, b, 1.6f, Rgba::Hex(0x3A3030));
        }
    }
    p.Prism(Canvas::EllipsePoints(u, v, 0.045f, 0.045f, 18), z + 9, z + 25, wood, wood.Lighter(0.2f), false);
    const Vec2 top = p.Project({u, v, z + 25});
    // The tank's radius of 0.045 comes to about 8.1 on screen, and 1.5 more lets the roof overhang
    // it.
    const float rx = 0.045f * 128.0f * 1.414f + 1.5f;
    std::vector<Vec2> cone{{top.x - rx, top.y}, {top.x, top.y - 9}, {top.x + rx, top.y}};
    // Nine points follow the lower half of a flat ellipse from right to left, which gives the cone
    // a curved eave.
    for (int i = 1; i < 10; ++i) {
        const float a = 3.14159f * static_cast<float>(i) / 10.0f;
        cone.push_back({top.x + rx * std::cos(a), top.y + rx * 0.5f * std::sin(a)});
    }
    p.Target().FillPolygon(cone, Rgba::Hex(0x4A3A34));
    p.Target().StrokePolyline(cone, p.outlineWidth, p.outline, true);
}

void Cornice(IsoPainter& p, const Block& b, float z, Rgba colour, float depth = 0.018f) {
    p.Box({b.u0 - depth, b.v0 - depth, b.u1 + depth, b.v1 + depth, z - 4, z}, colour, colour.Lighter(0.15f));
}

}  // namespace

// Brownstones with stoops and water tanks, then art-deco blocks and setback towers with stepped crowns.
void DrawNewYorkBuilding(IsoPainter& p, int level) {
    const Rgba stone = Ramp(level);
    const Rgba gold = Rgba::Hex(0xE0B64A);
    p.outline = stone.Mix(Rgba::Hex(0x1D1A1E), 0.8f).WithAlpha(0.92f);
    WallPattern wall;
    wall.base = stone;
    wall.texture = level <= 5 ? WallTexture::Stone : WallTexture::Piers;
    wall.windowWidth = level <= 5 ? 8 : 5.5f;
    wall.windowHeight = level <= 5 ? 13 : 9;
    wall.floorHeight = level <= 5 ? 18 : 14;
    wall.groundFloor = level <= 5 ? 26 : 18;
    wall.frame = level <= 5 ? Rgba::Hex(0xEDE3D1) : stone.Darker(0.35f);
    wall.glass = Rgba::Hex(0x3E536A);
    wall.lit = Rgba::Hex(0xFFD37A);
    wall.litChance = 0.25f;
    wall.seed = static_cast<std::uint32_t>(level) * 13u;
    wall.sideMargin = 3;

    if (level <= 5) {
        // Level 1 gets two storeys, 2 and 3 get three, 4 and 5 their own number. The ground floor
        // counts as one, so level 1 is 26 + 18 + 6 = 50 high.
        const int storeys = level == 1 ? 2 : (level <= 3 ? 3 : level);
        const float a = 0.2f + 0.025f * static_cast<float>(level), b = 0.24f;
        const float h = wall.groundFloor + wall.floorHeight * static_cast<float>(storeys - 1) + 6;
        p.Shadow(0, 0, std::max(a, b) * 1.3f);
        const Block body{-a, -b, a, b, 0, h};
        WallPattern front = Kit::Windows(p, body, false, wall, 17);
        front.groundWindows = false;
        p.Box(body, Kit::Windows(p, body, true, wall, 17), front, stone);
        Cornice(p, body, h + 3, stone.Darker(0.3f), 0.025f);
        p.FlatRoof({-a, -b, a, b, 0, h + 3}, 3, stone.Darker(0.2f), Rgba::Hex(0x6B6460));
        // Stoop: steps up to a raised door.
        const float w = p.WallLength(body, false);
        Kit::Door(p, {body.u0, body.v0, body.u1, body.v1, 8, h}, false, w * 0.3f, 10, 17, Rgba::Hex(0x3B2418), true);
        for (int i = 0; i < 3; ++i) {
            const float ds = 0.035f - 0.011f * static_cast<float>(i);
            // Dividing by 143.1 turns the door's distance along the wall back into a u offset, so
            // the steps line up with the door.
            const float su = -a + (w * 0.3f) / 143.1f;
            p.Box({su - 0.045f, -b - ds - 0.012f, su + 0.045f, -b, 0, 3.0f * static_cast<float>(i + 1)},
                  stone.Scaled(0.95f), stone.Lighter(0.1f));
        }
        if (level >= 3) {
            // The roof starts at h + 3 and is given 3 more, so the legs stand at h + 6.
            WaterTower(p, a * 0.4f, b * 0.4f, h + 6);
        }
        return;
    }
    const int tiers = level <= 10 ? 2 : (level <= 14 ? 3 : 4);
    const float total = 100.0f + 2.2f * static_cast<float>(level - 6);
    float half = level <= 10 ? 0.26f : 0.2f;
    p.Shadow(0, 0, half * 1.4f);
    float z = 0;
    Block top{};
    for (int i = 0; i < tiers; ++i) {
        // The first tier takes 45% of the height and the others share 55% equally. Level 6 has two
        // tiers and a total of 100, so they are 45 and 55 high.
        const float share = i == 0 ? 0.45f : 0.55f / static_cast<float>(tiers - 1);
        const float h = total * share;
        top = {-half, -half * 0.9f, half, half * 0.9f, z, z + h};
        WallPattern tierWall = Kit::Windows(p, top, true, wall, 12);
        WallPattern tierFront = Kit::Windows(p, top, false, wall, 12);
        tierWall.seed += static_cast<std::uint32_t>(i);
        tierFront.seed += static_cast<std::uint32_t>(i);
        if (i > 0) {
            tierWall.groundFloor = tierFront.groundFloor = 2;
        }
        p.Box(top, tierWall, tierFront, stone.Lighter(0.1f));
        Cornice(p, top, top.z1, i == tiers - 1 ? gold : stone.Darker(0.15f), 0.01f);
        z += h;
        half *= level <= 10 ? 0.74f : 0.8f;
    }
    if (level <= 10) {
        p.FlatRoof(top, 3, stone.Darker(0.1f), Rgba::Hex(0x70685F));
        WaterTower(p, (top.u0 + top.u1) / 2, (top.v0 + top.v1) / 2, top.z1 + 3);
        Kit::Door(p, {-0.28f, -0.28f * 0.9f, 0.28f, 0.28f * 0.9f, 0, 40}, false, 40, 12, 16, Rgba::Hex(0x2A2A2E));
        return;
    }
    // Stepped deco crown, then a needle for the highest values.
    float zc = top.z1;
    // The loop shrank half once more after the last tier. Dividing by 0.8 restores that tier's
    // half-width, so it must match the factor used above for levels past 10.
    float ch = half / 0.8f;
    for (int i = 0; i < 3; ++i) {
        ch *= 0.72f;
        const Block step{-ch, -ch * 0.9f, ch, ch * 0.9f, zc, zc + 7};
        p.Box(step, i % 2 == 0 ? gold : stone.Lighter(0.2f), gold.Lighter(0.2f));
        zc += 7;
    }
    if (level >= 14) {
        const Vec2 base = p.Project({0, 0, zc});
        const float spire = 16.0f + 4.0f * static_cast<float>(level - 14);
        // Screen y grows downward, so the limit of 2 stops a tall needle from running off the top
        // of the image.
        p.Target().FillPolygon({{base.x - 3, base.y}, {base.x, std::max(2.0f, base.y - spire)}, {base.x + 3, base.y}},
                               Rgba::Hex(0xDDE3EA));
        p.Target().StrokePolyline(
            {{base.x - 3, base.y}, {base.x, std::max(2.0f, base.y - spire)}, {base.x + 3, base.y}}, 1.0f, p.outline);
    }
    // half has shrunk by now, so the first tier's 0.2 is repeated to put the door on the
    // street-level wall.
    Kit::Door(p, {-0.2f, -0.2f * 0.9f, 0.2f, 0.2f * 0.9f, 0, 40}, false, 29, 12, 16, Rgba::Hex(0x2A2A2E), true);
}

}  // namespace AssetGen
