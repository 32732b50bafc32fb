#pragma once

#include "tools/assetgen/Canvas.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace AssetGen {

// A point on the isometric ground: u runs to the upper right, v to the upper left (both in tile widths, a tile
// spans -0.5..0.5), z is the height in output pixels.
struct Vec3 {
    float u = 0, v = 0, z = 0;
};

// Box in ground coordinates with its height range.
struct Block {
    float u0, v0, u1, v1, z0, z1;
};

enum class WallTexture { Plain, Brick, Siding, Stone, Curtain, Piers };

// How a wall is painted: colour, surface and a grid of windows laid out by floors.
struct WallPattern {
    Rgba base = Rgba::Hex(0xF2E6D0);
    WallTexture texture = WallTexture::Plain;
    int columns = 0;            // windows per floor on this wall; 0 = no windows
    float windowWidth = 10;     // px along the wall
    float windowHeight = 14;    // px
    float floorHeight = 24;     // px
    float groundFloor = 24;     // px, height of the bottom storey
    bool groundWindows = true;  // windows on the bottom storey as well
    float topMargin = 6;        // px of wall kept free under the roof
    float sideMargin = 0;       // px kept free at both ends of the wall
    Rgba glass = Rgba::Hex(0x7FB7E0);
    Rgba frame = Rgba::Hex(0xFFFFFF);
    Rgba lit = Rgba::Hex(0xFFE08A);
    float litChance = 0.2f;
    float frameWidth = 1.6f;
    bool arched = false;
    std::uint32_t seed = 1;
};

// Draws shaded isometric solids on a canvas: left faces darker, right faces medium, tops light, with outlines.
class IsoPainter {
public:
    IsoPainter(Canvas& canvas, float centreX, float centreY, float tileWidth = 256.0f);

    Canvas& Target() { return _canvas; }
    Vec2 Project(Vec3 p) const;
    // Light factor of a face with this outward normal.
    static float Light(Vec3 normal);

    Rgba outline = Rgba::Hex(0x2B2A38, 0.9f);
    float outlineWidth = 1.5f;

    // Draws a planar polygon given counter-clockwise seen from outside; back faces are skipped.
    bool Face(const std::vector<Vec3>& points, Rgba colour, bool stroke = true);
    bool Face(const std::vector<Vec3>& points, const std::function<Rgba(float x, float y, float light)>& shader,
              bool stroke = true);

    void Shadow(float u, float v, float radius, float strength = 0.32f);
    // Box with patterned walls and a plain top; either pattern may be null for a plain wall in `plainWall`.
    void Box(const Block& b, const WallPattern& left, const WallPattern& right, Rgba top);
    void Box(const Block& b, Rgba wall, Rgba top);
    // Upright prism over a counter-clockwise ground polygon (towers, rounded corners).
    void Prism(const std::vector<Vec2>& footprint, float z0, float z1, Rgba wall, Rgba top, bool strokeSides = true);
    // Ridge along u (alongU) or v; gables take `gable`.
    void GableRoof(const Block& b, float height, Rgba roof, Rgba gable, bool alongU, float overhang = 0.02f);
    // Hipped roof; ridge half-length as a share of the longer side (0 = pyramid).
    void HipRoof(const Block& b, float height, Rgba roof, float ridge = 0.0f, float overhang = 0.02f);
    // Cap with a raised rim around a recessed top.
    void FlatRoof(const Block& b, float rim, Rgba wall, Rgba top);
    void Dome(float u, float v, float z, float radius, float height, Rgba colour);
    // Rectangle lying on a wall: s along the wall from its front corner (px), z in px.
    void WallRect(const Block& b, bool leftWall, float s0, float s1, float z0, float z1, Rgba colour,
                  bool stroke = false);
    // Polygon lying on a wall, points as (s along the wall in px, z in px).
    void WallPolygon(const Block& b, bool leftWall, const std::vector<Vec2>& points, Rgba colour, bool stroke = true);
    // Length of a wall of the block on screen (px).
    float WallLength(const Block& b, bool leftWall) const;

private:
    void PatternedWall(const Block& b, bool leftWall, const WallPattern& pattern);
    Vec3 WallPoint(const Block& b, bool leftWall, float s, float z) const;

    Canvas& _canvas;
    float _cx;
    float _cy;
    float _half;  // px of screen x per tile width unit
};

}  // namespace AssetGen
