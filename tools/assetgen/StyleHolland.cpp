/*
 * Paints a row of one to three narrow canal houses, picking storeys, colours, doors and gable
 * shapes by arithmetic on the level and the house's index. DrawHollandHouse sets the outline
 * colour for each house and calls CanalHouse, which paints the body and roof and then lays a gable
 * front over the roof's end. GableOutline supplies that front as a polygon in wall coordinates.
 * Houses are painted from the far end of the row to the near one.
 */
#include "tools/assetgen/BuildingStyles.h"
#include "tools/assetgen/StyleKit.h"

namespace AssetGen {

namespace {

// The order counts: DrawHollandHouse casts a number from 0 to 3 to this type, so adding or moving
// a value changes which house gets which gable.
enum class Gable { Stepped, Bell, Neck, Spout };

// Outline of a gable above the eave, in wall coordinates (s, z) of a front of width w whose eave is at z.
std::vector<Vec2> GableOutline(Gable kind, float w, float z, float h) {
    switch (kind) {
        case Gable::Stepped: {
            std::vector<Vec2> pts{{0, z}, {w, z}};
            const int steps = 3;
            for (int i = 0; i < steps; ++i) {
                // Each step moves in by a sixth of the width and up by a quarter of the height.
                // With w = 60 and h = 30 the right side steps in by 10 and up by 7.5.
                const float s = w - w * 0.5f * static_cast<float>(i) / steps;
                pts.push_back({s, z + h * static_cast<float>(i + 1) / (steps + 1)});
                pts.push_back({s - w * 0.5f / steps, z + h * static_cast<float>(i + 1) / (steps + 1)});
            }
            pts.push_back({w * 0.5f + w * 0.09f, z + h});
            pts.push_back({w * 0.5f - w * 0.09f, z + h});
            // Walks the same steps backwards on the left so that the ring continues downwards to
            // the eave.
            for (int i = steps - 1; i >= 0; --i) {
                const float s = w * 0.5f * static_cast<float>(i) / steps;
                pts.push_back({s + w * 0.5f / steps, z + h * static_cast<float>(i + 1) / (steps + 1)});
                pts.push_back({s, z + h * static_cast<float>(i + 1) / (steps + 1)});
            }
            return pts;
        }
        case Gable::Bell: {
            std::vector<Vec2> pts{{0, z}, {w, z}};
            for (int i = 0; i <= 16; ++i) {
                const float k = static_cast<float>(i) / 16.0f;
                const float s = w - k * w * 0.28f;
                // The sine pulls the flank inwards but is zero at both ends, so the curve starts
                // at the eave corner and ends at 0.72 of w and 0.78 of h, where the rounded cap
                // begins.
                pts.push_back({s - 0.06f * w * std::sin(k * 3.14159f), z + h * 0.78f * k});
            }
            for (int i = 0; i <= 12; ++i) {
                const float a = 3.14159f * static_cast<float>(i) / 12.0f;
                // Half an ellipse from 0.72 of w over the top at full height to 0.28 of w, where
                // the left flank picks up.
                pts.push_back({w * 0.5f + std::cos(a) * w * 0.22f, z + h * 0.78f + std::sin(a) * h * 0.22f});
            }
            for (int i = 16; i >= 0; --i) {
                const float k = static_cast<float>(i) / 16.0f;
                const float s = k * w * 0.28f;
                pts.push_back({s + 0.06f * w * std::sin(k * 3.14159f), z + h * 0.78f * k});
            }
            return pts;
        }
        case Gable::Neck:
            return {{0, z},
                    {w, z},
                    {w, z + h * 0.18f},
                    {w * 0.74f, z + h * 0.42f},
                    {w * 0.74f, z + h * 0.88f},
                    {w * 0.5f, z + h},
                    {w * 0.26f, z + h * 0.88f},
                    {w * 0.26f, z + h * 0.42f},
                    {0, z + h * 0.18f}};
        case Gable::Spout:
            return {{0, z},
                    {w, z},
                    {w * 0.62f, z + h * 0.85f},
                    {w * 0.62f, z + h},
                    {w * 0.38f, z + h},
                    {w * 0.38f, z + h * 0.85f}};
    }
    return {};
}

// Paints one house between u0 and u1. The depth is half the real depth, as the body runs from
// -depth to depth. The caller must have set the painter's outline colour first.
void CanalHouse(IsoPainter& p, float u0, float u1, float depth, int storeys, Gable kind, Rgba colour, Rgba door,
                Rgba roof, std::uint32_t seed) {
    WallPattern wall;
    wall.base = colour;
    // Pale colours are treated as painted plaster and the rest as brick. With channels from 0 to
    // 1, 0xEEE8DC sums to about 2.7 and stays plain, while 0x8E4B32 sums to about 1.05 and becomes
    // brick.
    wall.texture = colour.r + colour.g + colour.b > 1.8f ? WallTexture::Plain : WallTexture::Brick;
    wall.windowWidth = 9;
    wall.windowHeight = 15;
    wall.floorHeight = 20;
    wall.groundFloor = 26;
    wall.frame = Rgba::Hex(0xFBFAF5);
    wall.glass = Rgba::Hex(0x3F5A72);
    wall.litChance = 0.2f;
    wall.frameWidth = 2.0f;
    wall.seed = seed;
    const float h = wall.groundFloor + wall.floorHeight * static_cast<float>(storeys - 1) + 4;
    const Block body{u0, -depth, u1, depth, 0, h};
    const float gableHeight = 30;
    WallPattern front = wall;
    front.columns = 2;
    front.sideMargin = 2;
    // The door and its step take up the narrow front's ground floor.
    front.groundWindows = false;
    WallPattern side = Kit::Windows(p, body, true, wall, 24);
    p.Box(body, side, front, colour);
    // The roof is lower than the gable, 24 against 30, so the front rises above it.
    p.GableRoof(body, gableHeight * 0.8f, roof, colour, false, 0.0f);
    const float w = p.WallLength(body, false);
    // Painted after the roof to cover its end. It starts 1 below the eave so that gable and wall
    // overlap without a seam.
    p.WallPolygon(body, false, GableOutline(kind, w, h - 1, gableHeight), colour, true);
    // Trim along the gable's edge, an attic window and the hoisting beam.
    p.WallRect(body, false, w * 0.4f, w * 0.6f, h + 6, h + 17, Rgba::Hex(0xFBFAF5));
    // The glass sits 1.5 inside the frame at top and bottom; painting it first would hide it under
    // the frame.
    p.WallRect(body, false, w * 0.43f, w * 0.57f, h + 7.5f, h + 15.5f, wall.glass);
    p.WallRect(body, false, w * 0.47f, w * 0.53f, h + 21, h + 23, Rgba::Hex(0x2D2424));
    Kit::Door(p, body, false, w * 0.5f, 10, 20, door, true);
    // A low doorstep across the middle half of the front. It juts out towards the viewer, so it
    // comes after the wall and door.
    p.Box({u0 + (u1 - u0) * 0.25f, -depth - 0.04f, u1 - (u1 - u0) * 0.25f, -depth, 0, 4}, Rgba::Hex(0x9A948C),
          Rgba::Hex(0xB5AFA6));
}

}  // namespace

// Narrow canal houses with stepped, bell and neck gables; rows of them for the higher values.
void DrawHollandHouse(IsoPainter& p, int level) {
    // The lookups below wrap at 9 colours and 4 doors; change those numbers along with the lists.
    static const Rgba palette[] = {Rgba::Hex(0x8E4B32), Rgba::Hex(0xB0452F), Rgba::Hex(0x32584A),
                                   Rgba::Hex(0x2E4C70), Rgba::Hex(0xC89447), Rgba::Hex(0xEEE8DC),
                                   Rgba::Hex(0x6E3B3B), Rgba::Hex(0x7B8A92), Rgba::Hex(0x3B3A40)};
    static const Rgba doors[] = {Rgba::Hex(0x1F5F3A), Rgba::Hex(0x7A1F2B), Rgba::Hex(0x1E3354), Rgba::Hex(0x222222)};
    const int houses = level <= 5 ? 1 : (level <= 11 ? 2 : 3);
    const float width = 0.19f + 0.002f * static_cast<float>(level);
    const float depth = 0.17f + 0.005f * static_cast<float>(level);
    const float total = width * static_cast<float>(houses);
    const int baseStoreys = 2 + (level + 1) / 4;
    p.Shadow(0, 0, std::max(total / 2, depth) * 1.3f);
    // Back to front: a house with a larger u stands behind its neighbour.
    for (int i = houses - 1; i >= 0; --i) {
        const float u0 = -total / 2 + width * static_cast<float>(i);
        // Every third house gains a storey and the one with index 1 loses one, which makes the
        // roofline uneven. At level 12 the base is 5, so houses 2, 1 and 0 get 5, 4 and 5, the
        // last cut down from 6. The call below also keeps at least 2.
        const int storeys = std::min(5, baseStoreys + ((i + level) % 3 == 0 ? 1 : 0) - (i == 1 ? 1 : 0));
        // Houses in a row are 4 entries apart, so up to three of them always differ in colour.
        const Rgba colour = palette[(level * 2 + i * 4) % 9];
        // Must be set before each house, since its strokes use the painter's current outline. The
        // bush afterwards keeps the colour of the last house painted.
        p.outline = colour.Mix(Rgba::Hex(0x1C1818), 0.8f).WithAlpha(0.92f);
        CanalHouse(p, u0, u0 + width, depth, std::max(2, storeys), static_cast<Gable>((level + i) % 4), colour,
                   doors[(level + i) % 4], (level + i) % 3 == 0 ? Rgba::Hex(0xA9563A) : Rgba::Hex(0x4A4045),
                   static_cast<std::uint32_t>(level * 7 + i));
    }
    if (level >= 4) {
        Kit::Bush(p, total / 2 + 0.07f, -depth + 0.04f, 6 + 0.25f * static_cast<float>(level), Rgba::Hex(0x5DAE4F));
    }
}

}  // namespace AssetGen
