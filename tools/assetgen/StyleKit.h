/*
 * Supplies the small parts and helpers that the house styles build on. The drawing functions paint
 * straight onto the painter they are given, using its current outline, so callers decide what
 * covers what by the order of their calls. Windows paints nothing: it returns an adjusted wall
 * pattern that the caller passes on to a box.
 */
#pragma once

#include "tools/assetgen/IsoPainter.h"

#include <algorithm>
#include <cmath>

// Small building parts shared by the collection styles.
namespace AssetGen::Kit {

// Maps level 1 to 0, level 9 to 0.5 and level 17 to 1. Levels outside that range are not clamped.
inline float Fraction(int level) {
    return static_cast<float>(level - 1) / 16.0f;
}

// z1 is the top of the stack, not of the whole chimney: the wider cap adds 3 and the pots reach z1
// + 8.
inline void Chimney(IsoPainter& p, float u, float v, float half, float z0, float z1, Rgba colour, bool pots = false) {
    p.Box({u - half, v - half, u + half, v + half, z0, z1}, colour, colour.Lighter(0.1f));
    const float cap = half * 1.3f;
    p.Box({u - cap, v - cap, u + cap, v + cap, z1, z1 + 3}, colour.Darker(0.15f), colour.Darker(0.3f));
    if (pots) {
        const float r = half * 0.35f;
        for (float du : {-half * 0.45f, half * 0.45f}) {
            p.Prism(Canvas::EllipsePoints(u + du, v, r, r, 10), z1 + 3, z1 + 8, Rgba::Hex(0xC0643A),
                    Rgba::Hex(0x3A2A22), false);
        }
    }
}

// The centre is measured along the wall in the units of WallLength, and the door stands at the
// block's z0. The pale frame goes first, 1.8 wider on both sides and higher, so that the leaf
// leaves a rim of it showing.
inline void Door(IsoPainter& p, const Block& b, bool leftWall, float centre, float width, float height, Rgba colour,
                 bool arched = false) {
    const float s0 = centre - width / 2, s1 = centre + width / 2;
    p.WallRect(b, leftWall, s0 - 1.8f, s1 + 1.8f, b.z0, b.z0 + height + 1.8f, Rgba::Hex(0xF4F0E8));
    if (arched) {
        std::vector<Vec2> pts{{s0, b.z0}, {s1, b.z0}};
        for (int i = 0; i <= 10; ++i) {
            const float a = 3.14159265f * static_cast<float>(i) / 10.0f;
            // A half circle on top of straight sides, within the given height. A door of 10 by 20
            // has its arch centre 15 up with a radius of 5, so the height should be at least half
            // the width.
            pts.push_back({centre + std::cos(a) * width / 2, b.z0 + height - width / 2 + std::sin(a) * width / 2});
        }
        p.WallPolygon(b, leftWall, pts, colour, false);
    } else {
        p.WallRect(b, leftWall, s0, s1, b.z0, b.z0 + height, colour);
    }
    p.WallRect(b, leftWall, s1 - 2.6f, s1 - 1.4f, b.z0 + height * 0.45f, b.z0 + height * 0.45f + 1.4f,
               Rgba::Hex(0xF2C14E));
}

// A ledge around the walls of a block at some height; no top, so it may be drawn over a taller block.
inline void Band(IsoPainter& p, const Block& b, float z0, float z1, Rgba colour, float out = 0.012f) {
    const Block o{b.u0 - out, b.v0 - out, b.u1 + out, b.v1 + out, z0, z1};
    // Only the two walls facing the viewer are painted, the u0 side and the v0 side.
    p.Face({{o.u0, o.v1, z0}, {o.u0, o.v0, z0}, {o.u0, o.v0, z1}, {o.u0, o.v1, z1}}, colour);
    p.Face({{o.u0, o.v0, z0}, {o.u1, o.v0, z0}, {o.u1, o.v0, z1}, {o.u0, o.v0, z1}}, colour);
}

inline void Bush(IsoPainter& p, float u, float v, float size, Rgba colour) {
    const Vec2 c = p.Project({u, v, 0});
    Canvas& cv = p.Target();
    cv.SoftEllipse(c.x + 2, c.y + 1, size * 1.3f, size * 0.6f, Rgba::Hex(0x1A2030, 0.25f));
    const float offs[3][3] = {{-0.45f, -0.55f, 0.75f}, {0.45f, -0.5f, 0.7f}, {0.0f, -1.0f, 0.8f}};
    // All three outline discs go down before any leaf colour, so the fills hide the inner rims and
    // only the outer contour remains.
    for (const auto& o : offs) {
        const float r = size * o[2];
        const float cx = c.x + o[0] * size, cy = c.y + o[1] * size;
        cv.FillCircle(cx, cy, r + p.outlineWidth * 0.6f, p.outline);
    }
    for (const auto& o : offs) {
        const float r = size * o[2];
        const float cx = c.x + o[0] * size, cy = c.y + o[1] * size;
        cv.FillEllipse(cx, cy, r, r, [=](float x, float y) {
            // Distance from a highlight up and to the left of the centre; brightness drops from
            // 1.15 there to 0.75 at the far side.
            const float d = std::hypot(x - (cx - r * 0.35f), y - (cy - r * 0.4f)) / (r * 1.4f);
            return colour.Scaled(1.15f - 0.4f * std::min(1.0f, d));
        });
    }
}

// Wall look with windows spread to fit the wall's length.
inline WallPattern Windows(const IsoPainter& p, const Block& b, bool leftWall, WallPattern pattern, float pitch) {
    // The division rounds down but leaves at least one column: a length of 85 with a pitch of 22
    // gives 3.
    pattern.columns = std::max(1, static_cast<int>(p.WallLength(b, leftWall) / pitch));
    // Gives the two walls of a house different seeds: 5 becomes 16 on the left and 17 on the
    // right. The pattern is a copy, so the caller's seed stays as it was.
    pattern.seed = pattern.seed * 3u + (leftWall ? 1u : 2u);
    return pattern;
}

}  // namespace AssetGen::Kit
