/*
 * Paints one of four kinds of building depending on the level: a cottage up to 4, a townhouse up
 * to 9, a mansion block up to 13 and a civic hall with a clock tower above that. All four share
 * the colours, the outline and a base brick pattern set up at the start, and copy that pattern
 * when a wall needs changes. The first three branches finish their building and return. Within
 * each, parts are painted from back to front.
 */
#include "tools/assetgen/BuildingStyles.h"
#include "tools/assetgen/StyleKit.h"

namespace AssetGen {

namespace {

// Draws on the right-hand wall of b, with s and z as the centre in wall coordinates and r as the
// radius of the white face. The gold ring reaches 1.8 further and goes down first so that it shows
// around the face.
void ClockFace(IsoPainter& p, const Block& b, float s, float z, float r) {
    std::vector<Vec2> ring, face;
    for (int i = 0; i < 28; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 28.0f;
        ring.push_back({s + std::cos(a) * (r + 1.8f), z + std::sin(a) * (r + 1.8f)});
        face.push_back({s + std::cos(a) * r, z + std::sin(a) * r});
    }
    p.WallPolygon(b, false, ring, Rgba::Hex(0xD9B45A), true);
    p.WallPolygon(b, false, face, Rgba::Hex(0xFBF6E8), false);
    // The hands are fixed at three o'clock: the long one points straight up and the short one to
    // the right.
    p.WallPolygon(b, false, {{s - 0.6f, z}, {s + 0.6f, z}, {s + 0.6f, z + r * 0.75f}, {s - 0.6f, z + r * 0.75f}},
                  Rgba::Hex(0x222222), false);
    p.WallPolygon(b, false, {{s, z - 0.6f}, {s + r * 0.55f, z - 0.6f}, {s + r * 0.55f, z + 0.6f}, {s, z + 0.6f}},
                  Rgba::Hex(0x222222), false);
}

}  // namespace

// Brick terraces with chimney stacks, stucco ground floors and slate roofs, up to a civic hall with a clock tower.
void DrawLondonHouse(IsoPainter& p, int level) {
    const float t = Kit::Fraction(level);
    // The hue falls by 0.0105 per level, from yellowish brick towards red. It reaches 0 at level
    // 11 and is negative from 12 on, so Hsv has to accept values below 0.
    const Rgba brick = Rgba::Hsv(0.105f - 0.0105f * static_cast<float>(level - 1), 0.5f + 0.18f * t, 0.84f - 0.22f * t);
    const Rgba slate = Rgba::Hex(0x59657A).Mix(Rgba::Hex(0x4E7068), 0.5f * t);
    const Rgba stucco = Rgba::Hex(0xF1EBDD);
    const Rgba doorColours[4] = {Rgba::Hex(0xC0392B), Rgba::Hex(0x1F3A5F), Rgba::Hex(0x1E5B3A), Rgba::Hex(0x222222)};
    const Rgba door = doorColours[level % 4];
    // Set before anything is painted, because strokes take the painter's current outline.
    p.outline = brick.Mix(Rgba::Hex(0x1E1620), 0.8f).WithAlpha(0.92f);

    WallPattern bricks;
    bricks.base = brick;
    bricks.texture = WallTexture::Brick;
    bricks.windowWidth = 8;
    bricks.windowHeight = 14;
    bricks.floorHeight = 21;
    bricks.groundFloor = 24;
    bricks.frame = Rgba::Hex(0xFAF7F0);
    bricks.glass = Rgba::Hex(0x56708C);
    bricks.litChance = 0.22f;
    bricks.frameWidth = 1.8f;
    // Windows derives a separate seed for each wall from this one.
    bricks.seed = static_cast<std::uint32_t>(level) * 11u;
    bricks.sideMargin = 3;

    if (level <= 4) {
        // Terraced cottage: gable ends carry the chimney stacks.
        const int storeys = level == 1 ? 1 : (level == 2 ? 2 : 3);
        const float a = 0.2f + 0.02f * static_cast<float>(level), b = 0.19f + 0.01f * static_cast<float>(level);
        // Ground floor, further storeys and a strip of 4 under the eave: three storeys give 24 +
        // 42 + 4 = 70.
        const float h = bricks.groundFloor + bricks.floorHeight * static_cast<float>(storeys - 1) + 4;
        const Block body{-a, -b, a, b, 0, h};
        p.Shadow(0, 0, a * 1.3f);
        WallPattern right = Kit::Windows(p, body, false, bricks, 18);
        // Leaves the ground floor of the front to the door.
        right.groundWindows = false;
        p.Box(body, Kit::Windows(p, body, true, bricks, 18), right, brick);
        p.GableRoof(body, 26, slate, brick, true);
        Kit::Door(p, body, false, p.WallLength(body, false) * 0.5f, 10, 19, door);
        for (float cu : {-a + 0.035f, a - 0.035f}) {
            Kit::Chimney(p, cu, 0, 0.032f, h + 10, h + 36, brick.Scaled(0.92f), true);
        }
        return;
    }
    if (level <= 9) {
        // Georgian townhouse: stucco ground floor, parapet and a row of pots.
        const int storeys = 3 + (level - 5) / 2;
        const float a = 0.2f + 0.025f * static_cast<float>(level - 5), b = 0.22f;
        const float h = bricks.groundFloor + bricks.floorHeight * static_cast<float>(storeys - 1) + 6;
        p.Shadow(0, 0, std::max(a, b) * 1.3f);
        WallPattern base = bricks;
        base.base = stucco;
        base.texture = WallTexture::Stone;
        base.arched = true;
        // The house is two stacked blocks that meet at the ground floor's height, so the stucco
        // and the brick can have separate patterns.
        const Block ground{-a, -b, a, b, 0, bricks.groundFloor};
        WallPattern baseRight = Kit::Windows(p, ground, false, base, 18);
        // The wide margin keeps windows away from the door, which is centred at a fifth of the
        // wall's length.
        baseRight.sideMargin = p.WallLength(ground, false) * 0.4f;
        p.Box(ground, Kit::Windows(p, ground, true, base, 18), baseRight, stucco);
        Kit::Door(p, ground, false, p.WallLength(ground, false) * 0.2f, 10, 18, door, true);
        WallPattern upper = bricks;
        // This block already begins above the ground floor, so its pattern needs practically no
        // ground storey before the window rows start.
        upper.groundFloor = 0.01f;
        upper.groundWindows = false;
        const Block top{-a, -b, a, b, bricks.groundFloor, h};
        p.Box(top, Kit::Windows(p, top, true, upper, 17), Kit::Windows(p, top, false, upper, 17), brick);
        // A slightly wider box around the top 4 units forms the cornice. It comes before the flat
        // roof so that the roof closes over it.
        p.Box({-a - 0.012f, -b - 0.012f, a + 0.012f, b + 0.012f, h - 4, h}, stucco, stucco);
        p.FlatRoof({-a, -b, a, b, 0, h}, 6, brick, slate.Lighter(0.2f));
        for (float cu : {-a * 0.55f, a * 0.55f}) {
            // The stacks start at h + 6, on top of the parapet height passed to FlatRoof; keep the
            // two in step.
            Kit::Chimney(p, cu, b * 0.55f, 0.04f, h + 6, h + 22, brick.Scaled(0.9f), true);
        }
        if (level % 2 == 0) {
            Kit::Band(p, top, bricks.groundFloor + 4, bricks.groundFloor + 6, Rgba::Hex(0x26262B));
        }
        if (level >= 7) {
            // Lies in front of the chimneys, which stand at a larger v, and is therefore painted
            // after them.
            p.HipRoof({-a * 0.5f, -b * 0.3f, a * 0.5f, b * 0.3f, 0, h + 6}, 12, slate, 0.5f, 0.0f);
        }
        return;
    }
    if (level <= 13) {
        // Mansion block with a mansard roof and a corner bay.
        const int storeys = 4 + (level - 10) / 2;
        const float a = 0.3f + 0.015f * static_cast<float>(level - 10), b = 0.28f;
        // Levels 10 and 11 have four storeys and 12 and 13 have five, so the height goes from 91
        // to 112.
        const float h = bricks.groundFloor + bricks.floorHeight * static_cast<float>(storeys - 1) + 4;
        p.Shadow(0, 0, a * 1.25f);
        const Block body{-a, -b, a, b, 0, h};
        WallPattern right = Kit::Windows(p, body, false, bricks, 17);
        p.Box(body, Kit::Windows(p, body, true, bricks, 17), right, brick);
        Kit::Band(p, body, bricks.groundFloor - 3, bricks.groundFloor, stucco);
        p.HipRoof(body, 22, slate, 0.55f);
        for (float cu : {-a * 0.6f, 0.0f, a * 0.6f}) {
            Kit::Chimney(p, cu, b * 0.1f, 0.03f, h + 12, h + 34, brick.Scaled(0.9f), true);
        }
        // Portico in front of the door.
        const float du = -a + p.WallLength(body, false) * 0.55f / 143.1f;
        // Projects from the front wall towards the viewer, so it follows the body. Its top matches
        // the ground floor's height of 24.
        const Block porch{du - 0.06f, -b - 0.07f, du + 0.06f, -b, 0, 24};
        p.Box(porch, stucco, stucco);
        p.GableRoof(porch, 9, stucco.Scaled(0.95f), stucco, false, 0.01f);
        // The door goes on the porch's own front, since the porch covers the wall behind it.
        Kit::Door(p, porch, false, p.WallLength(porch, false) * 0.5f, 10, 17, door);
        if (level % 2 == 0) {
            Kit::Band(p, body, bricks.groundFloor + 22, bricks.groundFloor + 24, Rgba::Hex(0x26262B));
        }
        return;
    }
    // Civic hall with a clock tower that grows with the value.
    const float a = 0.34f, b = 0.26f;
    // The hall stays at three storeys and 72 high for every level; only the tower grows.
    const float h = bricks.groundFloor + bricks.floorHeight * 2 + 6;
    p.Shadow(0, 0, a * 1.25f);
    const float towerHalf = 0.075f;
    const float tu = -a * 0.15f, tv = -b - towerHalf + 0.01f;  // the tower stands proud of the front wall
    // With h at 72 the tower is 112 high at level 14 and gains 14 per level, reaching 154 at 17.
    const float towerTop = h + 40 + 14 * static_cast<float>(level - 14);
    const Block body{-a, -b, a, b, 0, h};
    WallPattern hall = bricks;
    hall.arched = true;
    hall.windowHeight = 15;
    p.Box(body, Kit::Windows(p, body, true, hall, 15), Kit::Windows(p, body, false, hall, 15), brick);
    if (level % 2 == 0) {
        p.HipRoof(body, 22, slate, 0.5f);
    } else {
        p.GableRoof(body, 20, slate, brick, true);
    }
    // Reaches 0.01 into the hall so that no gap shows, and is painted after the hall and its roof
    // because it stands in front of both.
    const Block tower{tu - towerHalf, tv - towerHalf, tu + towerHalf, tv + towerHalf, 0, towerTop};
    WallPattern towerWall = bricks;
    towerWall.base = Rgba::Hex(0xD8C6A0);
    towerWall.texture = WallTexture::Stone;
    towerWall.columns = 1;
    towerWall.floorHeight = 26;
    // Keeps windows out of the top 30 units, where the clock goes. With its ring the clock spans
    // roughly 5 to 27 below the top, which also clears the 4 high ledge.
    towerWall.topMargin = 30;
    towerWall.arched = true;
    p.Box(tower, towerWall, towerWall, towerWall.base);
    p.Box({tower.u0 - 0.01f, tower.v0 - 0.01f, tower.u1 + 0.01f, tower.v1 + 0.01f, towerTop - 4, towerTop},
          Rgba::Hex(0xBFA978), Rgba::Hex(0xBFA978));
    ClockFace(p, tower, p.WallLength(tower, false) / 2, towerTop - 16, 9);
    // The spire grows along with the tower, from 30 at level 14 to 42 at level 17.
    p.HipRoof({tower.u0, tower.v0, tower.u1, tower.v1, 0, towerTop}, 30 + 4 * static_cast<float>(level - 14),
              slate.Scaled(0.9f), 0.0f, 0.01f);
    // Placed towards the right end, since the tower meets the wall between about 0.31 and 0.54 of
    // its length.
    Kit::Door(p, body, false, p.WallLength(body, false) * 0.78f, 12, 20, door, true);
}

}  // namespace AssetGen
