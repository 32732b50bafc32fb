/*
 * Paints blocks, patterned walls, roofs, domes and shadows in an isometric view. Positions have u
 * and v in ground units and z in pixels; Project turns them into canvas points, and Face drops
 * polygons turned away from the viewer, then lights and fills the rest. Boxes, prisms and most
 * roof parts are built from Face, while wall details and domes fill the canvas directly. There is
 * no depth buffer, so callers must paint distant things, those with larger u and v, before nearer
 * ones. Scale, centre and outline settings are shared by all the drawing methods.
 */
#include "tools/assetgen/IsoPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace AssetGen {

namespace {

// Project moves one ground unit 1 half tile sideways and 0.5 up, and sqrt(1 + 0.25) = 1.118034.
constexpr float AlongWall = 1.1180340f;  // screen length of one ground unit along a wall, in half-tile widths

// Repeatable noise from 0 up to but not including 1: the same three numbers give the same value,
// so a picture comes out alike on every run. The low 24 bits are kept because a float holds them
// exactly, and dividing by 2^24 cannot round up to 1.
float Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// Monotone chain hull, counter-clockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
    // Needs at least one point, as the second pass counts down from pts.size() - 1. Ordering by x,
    // then y, lets one pass forwards and one backwards build the two halves of the hull.
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vec2> hull(pts.size() * 2);
    std::size_t k = 0;
    // Dropping the last point while the turn is zero or negative also removes duplicates and
    // points on a straight edge.
    for (const Vec2& p : pts) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The limit t stops the second pass from removing points of the finished first half.
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The second pass ends on the starting point again, so the repeat is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// std::fmod keeps the sign of x, which would break a pattern left of or below a wall's origin: for
// x = -1 and m = 10 it gives -1, and this returns 9. m must be positive.
float PositiveMod(float x, float m) {
    const float r = std::fmod(x, m);
    return r < 0 ? r + m : r;
}

}  // namespace

// The centre is where ground point (0, 0, 0) lands on the canvas.
IsoPainter::IsoPainter(Canvas& canvas, float centreX, float centreY, float tileWidth)
    : _canvas(canvas), _cx(centreX), _cy(centreY), _half(tileWidth / 2.0f) {}

// u runs right and up, v left and up, z straight up. With the centre at (200, 300) and a tile
// width of 100, (1, 0, 0) lands on (250, 275), (0, 1, 0) on (150, 275), and z = 10 lifts a point
// by 10 pixels.
Vec2 IsoPainter::Project(Vec3 p) const {
    return {_cx + (p.u - p.v) * _half, _cy - (p.u + p.v) * _half / 2.0f - p.z};
}

// Brightness for a surface normal of any length. The divisor brings a level top to about 1; a left
// wall then gets about 0.67, a right wall 0.81, and a surface turned away from the light 0.52. A
// normal of almost no length gives 1 instead of a division by zero.
float IsoPainter::Light(Vec3 n) {
    const float len = std::sqrt(n.u * n.u + n.v * n.v + n.z * n.z);
    if (len < 1e-6f) {
        return 1.0f;
    }
    constexpr float lu = -0.3f, lv = -0.6f, lz = 1.0f;
    const float ll = std::sqrt(lu * lu + lv * lv + lz * lz);
    const float d = (n.u * lu + n.v * lv + n.z * lz) / (len * ll);
    return (0.5f + 0.55f * std::max(0.0f, d)) / 0.957f;
}

// Points must run counter-clockwise as seen on the canvas when the face is turned to the viewer.
// Returns false, with nothing drawn, for a face seen from behind or edge-on. The shader receives
// canvas coordinates and the face's light, and has to apply that light itself.
bool IsoPainter::Face(const std::vector<Vec3>& points, const std::function<Rgba(float, float, float)>& shader,
                      bool stroke) {
    std::vector<Vec2> screen;
    screen.reserve(points.size());
    for (const Vec3& p : points) {
        screen.push_back(Project(p));
    }
    // Twice the signed area. With y down, counter-clockwise order makes it negative, hence the
    // test below; the small margin rejects slivers.
    float area = 0;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        const Vec2& a = screen[i];
        const Vec2& b = screen[(i + 1) % screen.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area >= -1e-3f) {
        return false;
    }
    // Newell's normal; heights are brought to ground units so that slopes light sensibly.
    Vec3 n;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 a{points[i].u, points[i].v, points[i].z / _half};
        const Vec3 bp = points[(i + 1) % points.size()];
        const Vec3 b{bp.u, bp.v, bp.z / _half};
        n.u += (a.v - b.v) * (a.z + b.z);
        n.v += (a.z - b.z) * (a.u + b.u);
        n.z += (a.u - b.u) * (a.v + b.v);
    }
    const float light = Light(n);
    _canvas.FillPolygon(screen, [&](float x, float y) { return shader(x, y, light); });
    // The outline follows the fill, which would otherwise cover part of it.
    if (stroke) {
        _canvas.StrokePolyline(screen, outlineWidth, outline, true);
    }
    return true;
}

// Shades one colour from 0.95 of its lit value at the polygon's lowest point on the canvas to...
// 1.03 at the highest, and leaves culling and the result to the other overload.
bool IsoPainter::Face(const std::vector<Vec3>& points, Rgba colour, bool stroke) {
    float minY = 1e9f, maxY = -1e9f;
    for (const Vec3& p : points) {
        const float y = Project(p).y;
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const float span = std::max(1.0f, maxY - minY);
    return Face(
        points, [&](float, float y, float light) { return colour.Scaled(light * (1.03f - 0.08f * (y - minY) / span)); },
        stroke);
}

// The centre is nudged, mostly to the right on the canvas. The factor 2 makes the ellipse wider
// than the sqrt(2) that a ground circle of this radius projects to, as in Dome, so the soft edge
// reaches past the object.
void IsoPainter::Shadow(float u, float v, float radius, float strength) {
    const Vec2 c = Project({u + 0.03f, v - 0.05f, 0});
    const float rx = radius * _half * 2.0f;
    _canvas.SoftEllipse(c.x, c.y, rx, rx / 2.0f, Rgba::Hex(0x1A2030, strength));
}

// s is in pixels along the wall from the near corner (u0, v0), which both visible walls share. z
// is an absolute height, not one above b.z0.
Vec3 IsoPainter::WallPoint(const Block& b, bool leftWall, float s, float z) const {
    const float g = s / (_half * AlongWall);
    return leftWall ? Vec3{b.u0, b.v0 + g, z} : Vec3{b.u0 + g, b.v0, z};
}

// In the same pixels as s: with a half tile of 50, a wall 2 units long measures about 111.8.
float IsoPainter::WallLength(const Block& b, bool leftWall) const {
    return (leftWall ? b.v1 - b.v0 : b.u1 - b.u0) * _half * AlongWall;
}

// Paints without the facing test in Face, since the walls at u0 and v0 both look towards the
// viewer. The light is the same one Face finds for these walls, so details match the wall behind
// them. Call it after that wall.
void IsoPainter::WallRect(const Block& b, bool leftWall, float s0, float s1, float z0, float z1, Rgba colour,
                          bool stroke) {
    const float light = leftWall ? Light({-1, 0, 0}) : Light({0, -1, 0});
    std::vector<Vec2> pts = {Project(WallPoint(b, leftWall, s0, z0)), Project(WallPoint(b, leftWall, s1, z0)),
                             Project(WallPoint(b, leftWall, s1, z1)), Project(WallPoint(b, leftWall, s0, z1))};
    _canvas.FillPolygon(pts, colour.Scaled(light));
    if (stroke) {
        _canvas.StrokePolyline(pts, outlineWidth * 0.8f, outline, true);
    }
}

// In points, x is the distance s along the wall and y the absolute height z.
void IsoPainter::WallPolygon(const Block& b, bool leftWall, const std::vector<Vec2>& points, Rgba colour, bool stroke) {
    const float light = leftWall ? Light({-1, 0, 0}) : Light({0, -1, 0});
    std::vector<Vec2> pts;
    pts.reserve(points.size());
    for (const Vec2& p : points) {
        pts.push_back(Project(WallPoint(b, leftWall, p.x, p.y)));
    }
    _canvas.FillPolygon(pts, colour.Scaled(light));
    if (stroke) {
        _canvas.StrokePolyline(pts, outlineWidth, outline, true);
    }
}

// Colours a wall pixel by pixel: base texture, then windows, then light. Distances are in pixels,
// s from the near corner and zr up from the block's own base, so patterns start afresh on a
// stacked block. floorHeight must not be zero when there are windows or a curtain texture.
void IsoPainter::PatternedWall(const Block& b, bool leftWall, const WallPattern& p) {
    const float length = WallLength(b, leftWall);
    const float height = b.z1 - b.z0;
    const float k = _half * AlongWall;
    const std::vector<Vec3> pts =
        leftWall ? std::vector<Vec3>{{b.u0, b.v1, b.z0}, {b.u0, b.v0, b.z0}, {b.u0, b.v0, b.z1}, {b.u0, b.v1, b.z1}}
                 : std::vector<Vec3>{{b.u0, b.v0, b.z0}, {b.u1, b.v0, b.z0}, {b.u1, b.v0, b.z1}, {b.u0, b.v0, b.z1}};
    // Goes into the hash so that the two walls do not repeat each other's bricks and lit windows.
    const std::uint32_t side = leftWall ? 1u : 2u;
    Face(pts, [&](float x, float y, float light) {
        float s, zr;
        if (leftWall) {
            // Undoes Project. On the left wall u is known to be u0, so x alone gives v, and y then
            // gives the height; the right wall does the same with v0 known.
            const float v = b.u0 - (x - _cx) / _half;
            s = (v - b.v0) * k;
            zr = _cy - (b.u0 + v) * _half / 2.0f - y - b.z0;
        } else {
            const float u = (x - _cx) / _half + b.v0;
            s = (u - b.u0) * k;
            zr = _cy - (u + b.v0) * _half / 2.0f - y - b.z0;
        }
        Rgba c = p.base;
        switch (p.texture) {
            case WallTexture::Brick: {
                // Rows are 4 high and bricks 10 long, odd rows shifted by 5. At zr = 6 and s = 12
                // the row is 1 and the brick floor(17 / 10) = 1. floor, unlike a plain cast, keeps
                // slightly negative edge values in a row of their own.
                const int course = static_cast<int>(std::floor(zr / 4.0f));
                const float offset = (course & 1) ? 5.0f : 0.0f;
                const int brick = static_cast<int>(std::floor((s + offset) / 10.0f));
                c = c.Scaled(0.93f + 0.12f * Hash(p.seed, static_cast<std::uint32_t>(course),
                                                  static_cast<std::uint32_t>(brick) * 7u + side));
                if (PositiveMod(zr, 4.0f) < 0.8f || PositiveMod(s + offset, 10.0f) < 0.8f) {
                    c = c.Mix(Rgba::Hex(0xE8DCCB), 0.45f);
                }
                break;
            }
            case WallTexture::Siding:
                if (PositiveMod(zr, 5.0f) < 0.9f) {
                    c = c.Scaled(0.88f);
                }
                break;
            case WallTexture::Stone: {
                const int course = static_cast<int>(std::floor(zr / 8.0f));
                const float offset = (course & 1) ? 7.0f : 0.0f;
                c = c.Scaled(0.95f + 0.07f * Hash(p.seed, static_cast<std::uint32_t>(course),
                                                  static_cast<std::uint32_t>(std::floor((s + offset) / 14.0f))));
                if (PositiveMod(zr, 8.0f) < 0.7f || PositiveMod(s + offset, 14.0f) < 0.7f) {
                    c = c.Scaled(0.86f);
                }
                break;
            }
            case WallTexture::Curtain: {
                const float sheen = 0.5f + 0.5f * std::sin((s * 0.5f + zr) * 0.045f);
                // Whitens towards the top, by at most 0.32 where the sheen is strongest. Glints,
                // uprights and floor lines then go over it in that order.
                c = c.Mix(Rgba::Hex(0xFFFFFF), 0.12f + 0.2f * sheen * (zr / std::max(1.0f, height)));
                // Diagonal glints sell the glass.
                const float glint = PositiveMod(s * 1.4f + zr, 70.0f);
                if (glint < 12.0f) {
                    c = c.Mix(Rgba::Hex(0xFFFFFF), 0.22f * std::sin(glint / 12.0f * 3.14159f));
                }
                if (PositiveMod(s, 7.0f) < 0.9f) {
                    c = c.Mix(p.frame, 0.6f);
                }
                if (PositiveMod(zr - p.groundFloor, p.floorHeight) < 1.1f && zr > p.groundFloor) {
                    c = c.Mix(p.frame, 0.75f);
                }
                break;
            }
            case WallTexture::Piers:
                // The shift of 4 puts the first bright strip at s = 8; a 0.8 pixel shaded edge
                // follows its 3.2 pixels.
                if (PositiveMod(s + 4.0f, 12.0f) < 3.2f) {
                    c = c.Lighter(0.18f);
                } else if (PositiveMod(s + 4.0f, 12.0f) < 4.0f) {
                    c = c.Scaled(0.9f);
                }
                break;
            case WallTexture::Plain:
                break;
        }
        bool litWindow = false;
        if (p.columns > 0) {
            const float inner = length - 2.0f * p.sideMargin;
            // Columns share what the side margins leave. With a length of 112, margins of 6 and 4
            // columns a cell is 25 wide; s = 40 gives rel = 34 and column 1, and a window 13 wide
            // puts ws at 34 - 25 - 6 = 3.
            const float cell = inner / static_cast<float>(p.columns);
            const float rel = s - p.sideMargin;
            int floorIndex;
            float floorBottom, floorSize;
            if (zr < p.groundFloor) {
                floorIndex = 0;
                floorBottom = 0;
                floorSize = p.groundFloor;
            } else {
                // Upper floors count from 1. With a ground floor of 20 and floors of 16, zr = 45
                // gives floor 2, whose bottom is at 36.
                floorIndex = 1 + static_cast<int>((zr - p.groundFloor) / p.floorHeight);
                floorBottom = p.groundFloor + static_cast<float>(floorIndex - 1) * p.floorHeight;
                floorSize = p.floorHeight;
            }
            // A floor that would run into the top margin gets no windows; the half pixel allows
            // for rounding.
            const bool floorFits = floorBottom + floorSize <= height - p.topMargin + 0.5f;
            if (rel >= 0 && rel < inner && floorFits && (floorIndex > 0 || p.groundWindows)) {
                const int col = static_cast<int>(rel / cell);
                const float ws = rel - static_cast<float>(col) * cell - (cell - p.windowWidth) / 2.0f;
                const float wz = zr - floorBottom - (floorSize - p.windowHeight) / 2.0f;
                // Tests the opening widened by grow on all sides: 0 finds the glass, frameWidth
                // the ring around it. An arched window ends in a half circle as wide as the
                // window.
                auto inside = [&](float grow) {
                    if (ws < -grow || ws > p.windowWidth + grow || wz < -grow || wz > p.windowHeight + grow) {
                        return false;
                    }
                    if (!p.arched) {
                        return true;
                    }
                    const float r = p.windowWidth / 2.0f;
                    const float top = p.windowHeight - r;
                    if (wz <= top) {
                        return true;
                    }
                    const float dx = ws - r, dz = wz - top;
                    return dx * dx + dz * dz <= (r + grow) * (r + grow);
                };
                if (inside(0)) {
                    // Hashed by column and floor, not by pixel, so that a window is lit or dark as
                    // a whole.
                    litWindow = Hash(p.seed, static_cast<std::uint32_t>(col) * 31u + side,
                                     static_cast<std::uint32_t>(floorIndex)) < p.litChance;
                    const Rgba glass = litWindow ? p.lit : p.glass;
                    c = glass.Mix(Rgba::Hex(0xFFFFFF), 0.28f * std::clamp(wz / p.windowHeight, 0.0f, 1.0f));
                    if (!litWindow && ws + (p.windowHeight - wz) * 0.6f < p.windowWidth * 0.55f &&
                        ws + (p.windowHeight - wz) * 0.6f > p.windowWidth * 0.3f) {
                        c = c.Mix(Rgba::Hex(0xFFFFFF), 0.35f);
                    }
                } else if (inside(p.frameWidth)) {
                    c = p.frame;
                }
            }
        }
        // The lowest 14 pixels darken towards 0.8 at the base, which seats the wall on what it
        // stands on.
        const float ao = zr < 14.0f ? 0.8f + 0.2f * std::max(0.0f, zr) / 14.0f : 1.0f;
        const float lift = 0.96f + 0.07f * std::clamp(zr / std::max(1.0f, height), 0.0f, 1.0f);
        // Lit windows take just a little of the wall's light, so they still glow on the darker
        // left side: a light of 0.67 becomes about 0.97.
        return c.Scaled((litWindow ? 0.92f + 0.08f * light : light) * ao * lift);
    });
}

// Paints the two walls that face the viewer and the top; the walls at u1 and v1 would be hidden.
void IsoPainter::Box(const Block& b, const WallPattern& left, const WallPattern& right, Rgba top) {
    PatternedWall(b, true, left);
    PatternedWall(b, false, right);
    Face({{b.u0, b.v0, b.z1}, {b.u1, b.v0, b.z1}, {b.u1, b.v1, b.z1}, {b.u0, b.v1, b.z1}}, top);
}

void IsoPainter::Box(const Block& b, Rgba wall, Rgba top) {
    Prism({{b.u0, b.v0}, {b.u1, b.v0}, {b.u1, b.v1}, {b.u0, b.v1}}, b.z0, b.z1, wall, top);
}

// The footprint must run in the order Box uses, from (u0, v0) along u first. Face then drops the
// far sides by itself; in reverse order it would drop the cap and the near sides instead. For a
// convex footprint the sides that remain do not overlap, so they need no sorting.
void IsoPainter::Prism(const std::vector<Vec2>& footprint, float z0, float z1, Rgba wall, Rgba top, bool strokeSides) {
    const std::size_t n = footprint.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = footprint[i], b = footprint[(i + 1) % n];
        Face({{a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}}, wall, strokeSides);
    }
    std::vector<Vec3> cap;
    cap.reserve(footprint.size());
    for (const Vec2& p : footprint) {
        cap.push_back({p.x, p.y, z1});
    }
    Face(cap, top);
    if (!strokeSides) {
        // Silhouette only: the outline of a convex prism is the hull of its base and cap.
        std::vector<Vec2> pts;
        for (const Vec2& p : footprint) {
            pts.push_back(Project({p.x, p.y, z0}));
            pts.push_back(Project({p.x, p.y, z1}));
        }
        _canvas.StrokePolyline(ConvexHull(pts), outlineWidth, outline, true);
    }
}

// h is the ridge's height above b.z1 in pixels, and e widens the slopes, but not the gables, in
// ground units. Parts go from far to near, and Face skips those turned away: with alongU the far
// slope shows while h is below (b.v1 + e - vm) * _half, which is 25 for a block one unit deep, e =
// 0 and a half tile of 50.
void IsoPainter::GableRoof(const Block& b, float h, Rgba roof, Rgba gable, bool alongU, float e) {
    const float z = b.z1;
    if (alongU) {
        const float vm = (b.v0 + b.v1) / 2;
        Face({{b.u1 + e, b.v1 + e, z}, {b.u0 - e, b.v1 + e, z}, {b.u0 - e, vm, z + h}, {b.u1 + e, vm, z + h}}, roof);
        Face({{b.u0, b.v1, z}, {b.u0, b.v0, z}, {b.u0, vm, z + h}}, gable);
        Face({{b.u1, b.v0, z}, {b.u1, b.v1, z}, {b.u1, vm, z + h}}, gable);
        Face({{b.u0 - e, b.v0 - e, z}, {b.u1 + e, b.v0 - e, z}, {b.u1 + e, vm, z + h}, {b.u0 - e, vm, z + h}}, roof);
    } else {
        const float um = (b.u0 + b.u1) / 2;
        Face({{b.u1 + e, b.v0 - e, z}, {b.u1 + e, b.v1 + e, z}, {um, b.v1 + e, z + h}, {um, b.v0 - e, z + h}}, roof);
        Face({{b.u1, b.v1, z}, {b.u0, b.v1, z}, {um, b.v1, z + h}}, gable);
        Face({{b.u0, b.v0, z}, {b.u1, b.v0, z}, {um, b.v0, z + h}}, gable);
        Face({{b.u0 - e, b.v1 + e, z}, {b.u0 - e, b.v0 - e, z}, {um, b.v0 - e, z + h}, {um, b.v1 + e, z + h}}, roof);
    }
}

// The ridge follows the longer side, or u when both are equal, and e widens the eaves all round.
void IsoPainter::HipRoof(const Block& b, float h, Rgba roof, float ridge, float e) {
    const float z = b.z1;
    const float u0 = b.u0 - e, u1 = b.u1 + e, v0 = b.v0 - e, v1 = b.v1 + e;
    const float um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
    if (u1 - u0 >= v1 - v0) {
        // Half the ridge's length. A ridge of 0 gives a pyramid, 1 a ridge as long as the roof,
        // and 0.5 on a 4 by 2 roof gives r = 1. The second term takes over above 1.
        const float r = std::min(ridge * (u1 - u0) / 2, (u1 - u0 - (v1 - v0)) / 2 + ridge * (v1 - v0) / 2);
        Face({{u1, v1, z}, {u0, v1, z}, {um - r, vm, z + h}, {um + r, vm, z + h}}, roof);
        Face({{u0, v1, z}, {u0, v0, z}, {um - r, vm, z + h}}, roof);
        Face({{u1, v0, z}, {u1, v1, z}, {um + r, vm, z + h}}, roof);
        Face({{u0, v0, z}, {u1, v0, z}, {um + r, vm, z + h}, {um - r, vm, z + h}}, roof);
    } else {
        const float r = std::min(ridge * (v1 - v0) / 2, (v1 - v0 - (u1 - u0)) / 2 + ridge * (u1 - u0) / 2);
        Face({{u1, v0, z}, {u1, v1, z}, {um, vm + r, z + h}, {um, vm - r, z + h}}, roof);
        Face({{u1, v1, z}, {u0, v1, z}, {um, vm + r, z + h}}, roof);
        Face({{u0, v0, z}, {u1, v0, z}, {um, vm - r, z + h}}, roof);
        Face({{u0, v1, z}, {u0, v0, z}, {um, vm - r, z + h}, {um, vm + r, z + h}}, roof);
    }
}

// Stacks a low box on the block for the parapet, then paints the roof surface inside it. That
// surface lies level with the parapet's top, so the sunken look comes from the line along its far
// edges. The border is 9 percent of the shorter side.
void IsoPainter::FlatRoof(const Block& b, float rim, Rgba wall, Rgba top) {
    Box({b.u0, b.v0, b.u1, b.v1, b.z1, b.z1 + rim}, wall, wall.Lighter(0.15f));
    const float in = std::min(b.u1 - b.u0, b.v1 - b.v0) * 0.09f;
    const float z = b.z1 + rim;
    Face({{b.u0 + in, b.v0 + in, z}, {b.u1 - in, b.v0 + in, z}, {b.u1 - in, b.v1 - in, z}, {b.u0 + in, b.v1 - in, z}},
         top, false);
    // The far inner rims read as the parapet's inside walls.
    const Vec2 a = Project({b.u0 + in, b.v1 - in, z}), c = Project({b.u1 - in, b.v1 - in, z}),
               d = Project({b.u1 - in, b.v0 + in, z});
    _canvas.StrokePolyline({a, c, d}, 2.2f, top.Scaled(0.7f));
}

// height is in pixels above the base centre, and radius, in ground units, must be above zero
// because the shading divides by rx.
void IsoPainter::Dome(float u, float v, float z, float radius, float height, Rgba colour) {
    const Vec2 c = Project({u, v, z});
    // A ground circle projects to an ellipse sqrt(2) half tiles wide per unit of radius to each
    // side, and half as high.
    const float rx = radius * _half * std::numbers::sqrt2_v<float>;
    const float ry = rx / 2.0f;
    std::vector<Vec2> pts;
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
        const float t = std::numbers::pi_v<float> * static_cast<float>(i) / n;
        pts.push_back({c.x + rx * std::cos(t), c.y - height * std::sin(t)});
    }
    // The upper arc already holds both end points, so the front half of the base, running left to
    // right, leaves them out.
    for (int i = 1; i < n; ++i) {
        const float t = std::numbers::pi_v<float> * (1.0f + static_cast<float>(i) / n);
        pts.push_back({c.x + rx * std::cos(t), c.y - ry * std::sin(t)});
    }
    const Vec2 hl{c.x - rx * 0.35f, c.y - height * 0.6f};
    _canvas.FillPolygon(pts, [&](float x, float y) {
        // Brightness falls from 1.12 at a spot on the upper left to 0.67. Using at least ry for
        // the height keeps the falloff from being squeezed on a low dome.
        const float dx = (x - hl.x) / rx, dy = (y - hl.y) / std::max(height, ry);
        const float d = std::sqrt(dx * dx + dy * dy);
        return colour.Scaled(1.12f - 0.45f * std::min(1.0f, d));
    });
    _canvas.StrokePolyline(pts, outlineWidth, outline, true);
}

}  // namespace AssetGen
