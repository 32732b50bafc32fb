/*
 * Draws the board's pictures in code: rubble stages, the chain fence, balloons, ground tiles,
 * cleanable tile covers, special units and particles. AddBoardSprites only registers jobs; each
 * holds a function that paints on the canvas it is given when the job runs. Things that stand on
 * the board go through an IsoPainter, which projects ground coordinates u and v plus a height in
 * pixels, while flat pictures use canvas pixels directly. Painting order is the only depth there
 * is, so what lies behind must be drawn first. Random details come from fixed seeds, which keeps
 * repeated runs identical.
 */
#include "tools/assetgen/BoardSprites.h"

#include "tools/assetgen/BuildingStyles.h"
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/IsoPainter.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/SpriteJob.h"
#include "tools/assetgen/StyleKit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace AssetGen {

namespace {

constexpr float Pi = 3.14159265f;
// Width is twice the height; GroundTile and the covers from CleanableTileFrame are both drawn for
// this diamond, so they must change together.
constexpr int TileWidth = 256;
constexpr int TileHeight = 128;

// Shared by the unit pictures, so all of them stand on the same ground point and line up when one
// replaces another on a cell.
IsoPainter UnitPainter(Canvas& c) {
    return IsoPainter(c, UnitSize / 2.0f, FootprintCentreY, UnitSize);
}

// A mound of stones and planks; `height` in px, `radius` in ground units.
void RubbleHeap(IsoPainter& p, float radius, float height, int count, std::uint64_t seed) {
    Rng rng(seed);
    // Position and size are in ground units, while z, the height of the piece's underside, is in
    // pixels.
    struct Piece {
        float u, v, size, z;
        Rgba colour;
        bool plank;
    };
    std::vector<Piece> pieces;
    static const Rgba stones[] = {Rgba::Hex(0x9A968F), Rgba::Hex(0x847F78), Rgba::Hex(0xB0A89C), Rgba::Hex(0x9C6F55),
                                  Rgba::Hex(0x6F6A66)};
    for (int i = 0; i < count; ++i) {
        const float ang = rng.Range(0, 2 * Pi);
        // The square root spreads pieces evenly over the disc. With a plain random distance they
        // would crowd the centre; a draw of 0.25 gives d = 0.5, so a quarter of the pieces fall in
        // the inner quarter of the area.
        const float d = std::sqrt(rng.Unit());
        const float u = std::cos(ang) * d * radius, v = std::sin(ang) * d * radius;
        // Pieces shrink outwards: the factor falls from 1.25 at the centre to 0.85 at the rim.
        const float size = rng.Range(0.025f, 0.055f) * (1.25f - 0.4f * d);
        // The pile is a parabola: halfway out, 1 - 0.25 leaves 75% of the height before the random
        // factor. Braces fix the order of the random draws from left to right, which plain
        // function arguments would not. The table has five stones, so the upper bound 5 has to be
        // exclusive.
        pieces.push_back(
            {u, v, size, height * (1 - d * d) * rng.Range(0.6f, 1.0f), stones[rng.Int(0, 5)], rng.Chance(0.12f)});
    }
    // Far pieces first, then lower before higher so the pile reads from the front.
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.u + a.v - a.z * 0.004f > b.u + b.v - b.z * 0.004f; });
    for (const Piece& s : pieces) {
        if (s.plank) {
            p.Box({s.u - s.size * 1.8f, s.v - s.size * 0.35f, s.u + s.size * 1.8f, s.v + s.size * 0.35f, s.z, s.z + 3},
                  Rgba::Hex(0xA87A4E), Rgba::Hex(0xC8985F));
        } else {
            // Size is in ground units and height in pixels, hence the factor: a stone of size 0.04
            // stands 6.4 px tall.
            p.Box({s.u - s.size, s.v - s.size * 0.8f, s.u + s.size * 0.9f, s.v + s.size, s.z, s.z + s.size * 160.0f},
                  s.colour, s.colour.Lighter(0.15f));
        }
    }
}

// Wall with a broken top edge, drawn on the left (u = b.u0) or right (v = b.v0) wall of a block.
void BrokenWall(IsoPainter& p, const Block& b, bool left, float height, std::uint64_t seed, Rgba colour) {
    Rng rng(seed);
    const float length = p.WallLength(b, left);
    // The outline starts along the bottom from left to right, so the loop below must count down
    // and come back from right to left; counting up would make the edges cross.
    std::vector<Vec2> pts{{0, 0}, {length, 0}};
    const int teeth = 7;
    for (int i = teeth; i >= 0; --i) {
        const float s = length * static_cast<float>(i) / teeth;
        const float shape = std::sin(Pi * static_cast<float>(i) / teeth);
        // The sine makes the wall lowest at its ends and highest in the middle. For a height of 40
        // the ends lie between 9.1 and 14 px. The minimum of 4 keeps very low walls from
        // vanishing.
        pts.push_back({s, std::max(4.0f, height * (0.35f + 0.65f * shape) * rng.Range(0.65f, 1.0f))});
    }
    p.WallPolygon(b, left, pts, colour, true);
    for (int i = 0; i < 3; ++i) {
        const float s0 = length * rng.Range(0.15f, 0.7f);
        const float z0 = height * rng.Range(0.2f, 0.45f);
        p.WallRect(b, left, s0, s0 + 7, z0, z0 + 10, Rgba::Hex(0x3C3A40));
    }
}

// Stages run from 0 to 4 and everything grows with them: the heap goes from 8 to 40 px high and
// from 14 to 102 pieces. Broken walls join at stage 2 and a beam at stage 3.
void CleanableStage(Canvas& c, int stage) {
    IsoPainter p = UnitPainter(c);
    p.outline = Rgba::Hex(0x2C2A30, 0.9f);
    p.Shadow(0, 0, 0.3f + 0.02f * stage, 0.28f);
    const Rgba wall = Rgba::Hex(0xC9B9A3);
    const std::uint64_t seed = 700 + static_cast<std::uint64_t>(stage);
    if (stage >= 2) {
        // What is left of the two back walls, seen from inside.
        const float h = 22.0f + 18.0f * static_cast<float>(stage - 2);
        const float e = 0.24f + 0.03f * static_cast<float>(stage);
        // These blocks have no thickness. BrokenWall paints the wall at u0 or v0, normally a front
        // side, so both are set to +e to place the walls at the back. They come before the heap,
        // which then covers their feet.
        BrokenWall(p, {e, -e, e, e, 0, h}, true, h, seed, wall.Scaled(0.92f));
        BrokenWall(p, {-e, e, e, e, 0, h}, false, h * 0.8f, seed + 1, wall.Scaled(1.05f));
    }
    const float radius = 0.16f + 0.05f * static_cast<float>(stage);
    const float height = 8.0f + 8.0f * static_cast<float>(stage);
    // A solid mound under the loose pieces, so that gaps between stones do not show the ground.
    p.Dome(0, 0, 0, radius * 0.85f, height * 0.75f, Rgba::Hex(0x9A846C));
    RubbleHeap(p, radius, height, 14 + 22 * stage, seed * 31);
    if (stage >= 3) {
        // A leaning beam sticking out of the pile.
        const Vec2 a = p.Project({-0.1f, 0.05f, 8}), b = p.Project({0.12f, -0.05f, 30.0f + 6 * stage});
        // The same line twice, first wider in the outline colour, leaves a border of 0.9 px on
        // either side of the beam.
        c.StrokeLine(a, b, 5.0f, p.outline);
        c.StrokeLine(a, b, 3.2f, Rgba::Hex(0x9C6B43));
    }
}

void ChainFence(Canvas& c) {
    IsoPainter p = UnitPainter(c);
    p.outline = Rgba::Hex(0x23262E, 0.95f);
    const float e = 0.43f;
    const float postHeight = 30;
    const Rgba post = Rgba::Hex(0x6E747E);
    const Rgba steel = Rgba::Hex(0xB8C0CA);
    // Only the two front sides: the back ones would hide behind the building anyway.
    const Vec3 corners[3] = {{-e, e * 0.6f, 0}, {-e, -e, 0}, {e * 0.6f, -e, 0}};
    // The corners form a path whose middle point is the front corner, so each side runs from one
    // entry to the next.
    for (int side = 0; side < 2; ++side) {
        const Vec3 from = corners[side], to = corners[side + 1];
        for (int chain = 0; chain < 2; ++chain) {
            const float z = chain == 0 ? postHeight * 0.45f : postHeight * 0.85f;
            const int links = 16;
            for (int i = 0; i <= links; ++i) {
                const float k = static_cast<float>(i) / links;
                // The chain hangs lowest halfway, 5 px below its ends, and meets the posts at full
                // height because the sine is 0 there.
                const float sag = 5.0f * std::sin(Pi * k);
                const Vec2 q = p.Project({from.u + (to.u - from.u) * k, from.v + (to.v - from.v) * k, z - sag});
                // Links alternate between a wide and a narrow ellipse, as in a real chain where
                // every other link is seen edge on.
                const bool flat = i % 2 == 0;
                const float rx = flat ? 4.2f : 1.8f, ry = flat ? 2.6f : 3.6f;
                c.StrokePolyline(Canvas::EllipsePoints(q.x, q.y, rx, ry, 14), 2.6f, p.outline, true);
                c.StrokePolyline(Canvas::EllipsePoints(q.x, q.y, rx, ry, 14), 1.3f, steel, true);
            }
        }
    }
    // Posts come after the chains so that they cover the chain ends.
    for (const Vec3& at : corners) {
        p.Box({at.u - 0.025f, at.v - 0.025f, at.u + 0.025f, at.v + 0.025f, 0, postHeight}, post, post.Lighter(0.2f));
    }
    // Padlock on the front post.
    const Vec2 lock = p.Project({-e, -e, postHeight * 0.55f});
    // The shackle goes first: its ellipse reaches down to 3 px above the lock point, and the body,
    // starting 7 px above it, hides that end.
    c.StrokePolyline(Canvas::EllipsePoints(lock.x, lock.y - 9, 5, 6, 20), 3.0f, Rgba::Hex(0x8A8F98), false);
    c.FillRoundRect(lock.x - 8, lock.y - 7, 16, 14, 3, Rgba::Hex(0x2A2520));
    c.FillRoundRect(lock.x - 7, lock.y - 6, 14, 12, 2.5f,
                    [&](float, float y) { return Rgba::Hex(0xF2C14E).Scaled(1.1f - 0.3f * (y - (lock.y - 6)) / 12); });
    c.FillCircle(lock.x, lock.y - 1, 1.8f, Rgba::Hex(0x3A2A10));
}

// The coordinates are fixed for a 64 by 96 canvas: the string ends at y = 34 + 29 + 4 + 28 = 95,
// just inside the lower edge.
void Balloon(Canvas& c, Rgba colour) {
    const float cx = 32, cy = 34, rx = 24, ry = 29;
    std::vector<Vec2> string;
    for (int i = 0; i <= 12; ++i) {
        const float k = static_cast<float>(i) / 12.0f;
        string.push_back({cx + 4.0f * std::sin(k * 2.5f * Pi), cy + ry + 4 + k * 28});
    }
    c.StrokePolyline(string, 1.4f, Rgba::Hex(0x5A5A60));
    // The knot's tip lies at y = 61 and the balloon's bottom at 63, so the body drawn afterwards
    // overlaps it and leaves no gap.
    c.FillPolygon({{cx - 5, cy + ry + 5}, {cx + 5, cy + ry + 5}, {cx, cy + ry - 2}}, colour.Scaled(0.8f));
    c.FillEllipse(cx, cy, rx + 1.5f, ry + 1.5f, colour.Mix(Rgba::Hex(0x202030), 0.7f));
    c.FillEllipse(cx, cy, rx, ry, [&](float x, float y) {
        // Distance from a point up and to the left of the centre, in balloon radii; brightness
        // falls with it from 1.18 to 0.73, which looks like light from the upper left.
        const float d = std::hypot((x - (cx - 8)) / rx, (y - (cy - 10)) / ry);
        return colour.Scaled(1.18f - 0.45f * std::min(1.0f, d));
    });
    c.FillEllipse(cx - 9, cy - 12, 5, 8, Rgba::Hex(0xFFFFFF, 0.55f));
}

void GroundTile(Canvas& c, Rgba grass, std::uint64_t seed) {
    const float w = TileWidth, h = TileHeight;
    const std::vector<Vec2> diamond{{0, h / 2}, {w / 2, 0}, {w, h / 2}, {w / 2, h}};
    // The whole diamond in a darker shade; the slightly smaller one painted over it leaves this as
    // a border.
    c.FillPolygon(diamond, grass.Scaled(0.86f));
    const std::vector<Vec2> inner{{6, h / 2}, {w / 2, 3}, {w - 6, h / 2}, {w / 2, h - 3}};
    c.FillPolygon(inner, [&](float x, float y) {
        const float k = (y + (w / 2 - std::fabs(x - w / 2)) * 0.1f) / h;
        return grass.Scaled(1.06f - 0.1f * k);
    });
    Rng rng(seed);
    for (int i = 0; i < 40; ++i) {
        const float u = rng.Range(-0.4f, 0.4f), v = rng.Range(-0.4f, 0.4f);
        // Ground to pixels: u - v moves sideways and u + v moves up. The diamond spans -0.5 to
        // 0.5, so the limit of 0.4 keeps tufts off the border: u = 0.4, v = -0.4 gives x = 230.4
        // of 256 at mid height.
        const float x = w / 2 + (u - v) * w / 2, y = h / 2 - (u + v) * h / 2;
        const float s = rng.Range(1.5f, 3.0f);
        c.StrokeLine({x, y}, {x - s * 0.4f, y - s}, 1.2f, grass.Scaled(1.2f).WithAlpha(0.7f));
        c.StrokeLine({x + 1.5f, y}, {x + 2.0f, y - s * 0.8f}, 1.2f, grass.Scaled(0.85f).WithAlpha(0.6f));
    }
}

// One part of a cleanable tile's cover: the ground square sector between two angles.
std::vector<Vec3> CoverSector(float a0, float a1, float extent, float z, float gap) {
    std::vector<Vec3> pts;
    // Follows the ray at this angle to the edge of a square instead of a circle. With extent 0.44,
    // angle 0 gives (0.44, 0) and 45 degrees gives the corner (0.44, 0.44).
    auto edge = [&](float a) {
        const float cu = std::cos(a), cv = std::sin(a);
        const float t = extent / std::max(std::fabs(cu), std::fabs(cv));
        return Vec3{cu * t, cv * t, z};
    };
    // A full turn needs no centre point, which would cut a slit from the edge to the middle. The
    // small margin absorbs float rounding of the angles.
    const bool whole = a1 - a0 > 2 * Pi - 1e-3f;
    if (!whole) {
        pts.push_back({0, 0, z});
    }
    // With the start angles of CleanableTileFrame, 24 steps put a point exactly on each square
    // corner for one to four parts: a third of a turn goes in steps of 5 degrees from 90, so 135
    // is step 9. Another count can cut corners off.
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        pts.push_back(edge(a0 + (a1 - a0) * static_cast<float>(i) / steps));
    }
    // Shrink towards the sector's middle to open a crack between parts.
    float mu = 0, mv = 0;
    for (const Vec3& q : pts) {
        mu += q.u;
        mv += q.v;
    }
    mu /= static_cast<float>(pts.size());
    mv /= static_cast<float>(pts.size());
    for (Vec3& q : pts) {
        const float du = q.u - mu, dv = q.v - mv;
        // The lower bound avoids dividing by zero for a point that lies on the middle.
        const float len = std::max(1e-4f, std::hypot(du, dv));
        q.u -= du / len * gap;
        q.v -= dv / len * gap;
    }
    return pts;
}

// Draws the first `shown` of `parts` equal sectors. A part's shape and crack depend on its own
// index and not on `shown`, so the remaining parts stay unchanged from frame to frame.
void CleanableTileFrame(Canvas& c, int parts, int shown) {
    IsoPainter p(c, TileWidth / 2.0f, TileHeight / 2.0f + 3, TileWidth);
    p.outline = Rgba::Hex(0x3B2E24, 0.85f);
    const Rgba slab = Rgba::Hex(0xB79C7E);
    // Halves start at 45 degrees and so are cut from corner to corner, along u = v; thirds start
    // at 90 and quarters at 0, which cuts quarters parallel to the edges.
    const float start = parts == 2 ? Pi / 4 : (parts == 3 ? Pi / 2 : 0.0f);
    for (int i = 0; i < shown; ++i) {
        const float a0 = start + 2 * Pi * static_cast<float>(i) / static_cast<float>(parts);
        const float a1 = start + 2 * Pi * static_cast<float>(i + 1) / static_cast<float>(parts);
        const std::vector<Vec3> top = CoverSector(a0, a1, 0.44f, 5, parts == 1 ? 0.0f : 0.018f);
        // The slab's rim, then its cracked top.
        std::vector<Vec2> rim;
        rim.reserve(top.size());
        for (const Vec3& q : top) {
            rim.push_back(p.Project({q.u, q.v, 0}));
        }
        // The same outline at ground level in a darker shade. The top lies 5 px higher and covers
        // most of it, and the strip left over reads as the slab's thickness.
        c.FillPolygon(rim, slab.Scaled(0.62f));
        std::vector<Vec3> face = top;
        std::reverse(face.begin(), face.end());
        // Face reports whether it accepted the outline, so the reversed point order is tried first
        // and the original order serves as fallback.
        if (!p.Face(face, slab)) {
            p.Face(top, slab);
        }
        Rng rng(static_cast<std::uint64_t>(parts * 10 + i));
        const float mid = (a0 + a1) / 2;
        Vec3 q{std::cos(mid) * 0.12f, std::sin(mid) * 0.12f, 5};
        std::vector<Vec2> crack{p.Project(q)};
        for (int k = 0; k < 4; ++k) {
            // Each step adds at most 0.06 per axis to a start of at most 0.12, so after four steps
            // neither coordinate passes 0.36, inside the 0.44 square.
            q.u += std::cos(mid + rng.Range(-0.8f, 0.8f)) * 0.06f;
            q.v += std::sin(mid + rng.Range(-0.8f, 0.8f)) * 0.06f;
            crack.push_back(p.Project(q));
        }
        c.StrokePolyline(crack, 1.3f, slab.Scaled(0.55f));
    }
}

void Rock(Canvas& c) {
    IsoPainter p = UnitPainter(c);
    p.outline = Rgba::Hex(0x25262B, 0.92f);
    p.Shadow(0, 0, 0.36f);
    const Rgba stone = Rgba::Hex(0x9EA2A8);
    // The dome farthest back, at u + v = 0.22, goes first so that the other two overlap it.
    p.Dome(0.1f, 0.12f, 0, 0.2f, 58, stone.Scaled(0.95f));
    p.Dome(-0.08f, -0.02f, 0, 0.22f, 72, stone);
    p.Dome(0.14f, -0.14f, 0, 0.13f, 34, stone.Scaled(1.04f));
    const Vec2 top = p.Project({-0.08f, -0.02f, 0});
    c.StrokePolyline({{top.x - 20, top.y - 50}, {top.x - 8, top.y - 38}, {top.x - 12, top.y - 24}}, 1.6f,
                     stone.Scaled(0.6f));
    c.FillEllipse(top.x + 6, top.y - 66, 14, 5, Rgba::Hex(0x7CC46A, 0.95f));
    Kit::Bush(p, 0.26f, -0.24f, 8, Rgba::Hex(0x6DBE5A));
}

void Crate(Canvas& c) {
    IsoPainter p = UnitPainter(c);
    p.outline = Rgba::Hex(0x2A1E14, 0.92f);
    p.Shadow(0, 0, 0.34f);
    const Rgba wood = Rgba::Hex(0xC08A4E);
    const float e = 0.22f, h = 62;
    WallPattern boards;
    boards.base = wood;
    boards.texture = WallTexture::Siding;
    p.Box({-e, -e, e, e, 0, h}, boards, boards, wood.Lighter(0.12f));
    const Block b{-e, -e, e, e, 0, h};
    for (bool left : {true, false}) {
        const float l = p.WallLength(b, left);
        // A diagonal brace from the lower left to the upper right, with 6 px cut into each corner.
        // The rails drawn next cover its ends.
        p.WallPolygon(b, left, {{0, 0}, {6, 0}, {l, h - 6}, {l, h}, {l - 6, h}, {0, 6}}, wood.Scaled(0.8f), true);
        p.WallRect(b, left, 0, l, 0, 5, wood.Scaled(0.75f), true);
        p.WallRect(b, left, 0, l, h - 5, h, wood.Scaled(0.75f), true);
    }
}

void Tree(Canvas& c) {
    IsoPainter p = UnitPainter(c);
    p.outline = Rgba::Hex(0x1F2A1C, 0.92f);
    p.Shadow(0, 0, 0.34f);
    p.Prism(Canvas::EllipsePoints(0, 0, 0.05f, 0.05f, 14), 0, 46, Rgba::Hex(0x8A5A3A), Rgba::Hex(0x9A6A4A), false);
    const Rgba leaf = Rgba::Hex(0x5DB24E);
    // Each entry is an offset to the side, a height above the trunk's foot and a radius, in
    // pixels.
    const float blobs[5][3] = {{-20, 70, 26}, {20, 72, 26}, {0, 90, 30}, {-10, 110, 22}, {14, 104, 20}};
    const Vec2 base = p.Project({0, 0, 0});
    for (const auto& b : blobs) {
        // All outlines are drawn before any leaf colour, so the fills cover the lines between
        // blobs and only the outer contour of the crown remains.
        c.FillCircle(base.x + b[0], base.y - b[1], b[2] + 2, p.outline);
    }
    for (const auto& b : blobs) {
        const float cx = base.x + b[0], cy = base.y - b[1], r = b[2];
        c.FillEllipse(cx, cy, r, r, [=](float x, float y) {
            const float d = std::hypot(x - (cx - r * 0.4f), y - (cy - r * 0.45f)) / (r * 1.5f);
            return leaf.Scaled(1.2f - 0.45f * std::min(1.0f, d));
        });
    }
    const float apples[3][2] = {{-14, 80}, {16, 92}, {2, 108}};
    for (const auto& a : apples) {
        c.FillCircle(base.x + a[0], base.y - a[1], 3.4f, Rgba::Hex(0xE64B3C));
    }
}

// Stone uses coordinates made for a 32 px canvas and ChainLink fixed radii, so their sizes in
// AddBoardSprites cannot change alone; the others follow the canvas size. An unknown kind is drawn
// as Glow without an error.
void Particle(Canvas& c, const std::string& kind) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    if (kind == "Stone") {
        c.FillPolygon({{4, 18}, {10, 5}, {24, 4}, {29, 15}, {20, 28}, {8, 27}}, Rgba::Hex(0x4A4745));
        c.FillPolygon({{6, 17}, {11, 7}, {23, 6}, {27, 15}, {19, 26}, {9, 25}}, Rgba::Hex(0xA29C94));
        c.FillPolygon({{11, 7}, {23, 6}, {18, 14}}, Rgba::Hex(0xC6C0B8));
    } else if (kind == "ChainLink") {
        c.StrokePolyline(Canvas::EllipsePoints(w / 2, h / 2, 11, 7, 20), 5.0f, Rgba::Hex(0x3A3F48), true);
        c.StrokePolyline(Canvas::EllipsePoints(w / 2, h / 2, 11, 7, 20), 2.8f, Rgba::Hex(0xC3CBD4), true);
    } else if (kind == "Sparkle") {
        c.SoftEllipse(w / 2, h / 2, w / 2, h / 2, Rgba::Hex(0xFFF4C0, 0.7f));
        c.FillPolygon({{w / 2, 2},
                       {w / 2 + 5, h / 2 - 5},
                       {w - 2, h / 2},
                       {w / 2 + 5, h / 2 + 5},
                       {w / 2, h - 2},
                       {w / 2 - 5, h / 2 + 5},
                       {2, h / 2},
                       {w / 2 - 5, h / 2 - 5}},
                      Rgba::Hex(0xFFFFFF));
    } else if (kind == "Confetti") {
        c.FillRoundRect(2, 4, w - 4, h - 8, 2, Rgba::Hex(0xFFFFFF));
    } else if (kind == "Smoke") {
        c.SoftEllipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, Rgba::Hex(0xF2EEE8, 0.85f));
    } else {  // Glow
        c.SoftEllipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, Rgba::Hex(0xFFFFFF, 1.0f));
    }
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Its function pointers are the way other files reach drawing functions that are private to
// this one.
const std::vector<SpecialUnit>& SpecialUnits() {
    static const std::vector<SpecialUnit> units = {
        {0, "Rock", Rock},
        {-1, "Crate", Crate},
        {-2, "Tree", Tree},
    };
    return units;
}

void AddBoardSprites(std::vector<AssetJob>& jobs) {
    // The jobs run after this function has returned, so the lambdas here capture their values by
    // copy; a reference to a loop variable would dangle.
    for (int stage = 0; stage <= 4; ++stage) {
        jobs.push_back(SpriteJob("Unit.Cleanable." + std::to_string(stage),
                                 "sprites/units/cleanable/" + std::to_string(stage) + ".png", UnitSize, UnitSize,
                                 [stage](Canvas& c) { CleanableStage(c, stage); }));
    }
    jobs.push_back(SpriteJob("Unit.Fence", "sprites/units/fence.png", UnitSize, UnitSize, ChainFence));
    const std::pair<const char*, Rgba> balloons[] = {{"Red", Rgba::Hex(0xE8474C)},
                                                     {"Blue", Rgba::Hex(0x3F8FE0)},
                                                     {"Yellow", Rgba::Hex(0xF5C542)},
                                                     {"Green", Rgba::Hex(0x53B96A)},
                                                     {"Purple", Rgba::Hex(0x9C64D8)}};
    for (const auto& [name, colour] : balloons) {
        const Rgba fill = colour;  // a lambda takes a copy, not the binding
        jobs.push_back(SpriteJob(std::string("Unit.Balloon.") + name,
                                 std::string("sprites/units/balloon/") + name + ".png", 64, 96,
                                 [fill](Canvas& c) { Balloon(c, fill); }));
    }
    jobs.push_back(SpriteJob("Tile.Ground.Light", "sprites/tiles/ground_light.png", TileWidth, TileHeight,
                             [](Canvas& c) { GroundTile(c, Rgba::Hex(0xA6D98A), 11); }));
    jobs.push_back(SpriteJob("Tile.Ground.Dark", "sprites/tiles/ground_dark.png", TileWidth, TileHeight,
                             [](Canvas& c) { GroundTile(c, Rgba::Hex(0x8CC873), 12); }));
    const char* sequences[] = {"fullTile", "halfTiles", "threePartTile", "fourPartsTile"};
    for (int parts = 1; parts <= 4; ++parts) {
        // A sequence has as many frames as parts, and frame n has lost n of them: fourPartsTile
        // goes from 4 parts in frame 0 to 1 in frame 3. A fully cleaned tile has no picture. That
        // makes 1 + 2 + 3 + 4 = 10 files.
        for (int frame = 0; frame < parts; ++frame) {
            const std::string seq = sequences[parts - 1];
            jobs.push_back(SpriteJob("Tile.Cleanable." + seq + "." + std::to_string(frame),
                                     "sprites/tiles/cleanable/" + seq + "/" + std::to_string(frame) + ".png", TileWidth,
                                     TileHeight,
                                     [parts, frame](Canvas& c) { CleanableTileFrame(c, parts, parts - frame); }));
        }
    }
    const std::pair<const char*, int> particles[] = {{"Stone", 32},    {"ChainLink", 32}, {"Sparkle", 64},
                                                     {"Confetti", 16}, {"Smoke", 64},     {"Glow", 32}};
    for (const auto& [name, size] : particles) {
        const std::string kind = name;
        jobs.push_back(SpriteJob("Particle." + kind, "sprites/particles/" + kind + ".png", size, size,
                                 [kind](Canvas& c) { Particle(c, kind); }));
    }
}

}  // namespace AssetGen
