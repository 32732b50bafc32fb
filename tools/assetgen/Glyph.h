/*
 * Builds outlines as point lists and paints them onto a Canvas in pixel coordinates, with y
 * growing downwards. ArcArrow, Star and Bar return vertices in order round an outline without
 * touching a canvas; Shape paints such a list, and Circle hands its own points to Shape. Nothing
 * is kept between calls, so whatever is painted later covers what is already there.
 */
#pragma once

#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Flat interface shapes: a dark rim, a top-to-bottom gradient and an optional gloss.
namespace AssetGen::Glyph {

inline const Rgba Ink = Rgba::Hex(0x2B2440);

// Ink goes down first as a closed stroke and a fill, then the colour covers the inside and leaves
// the rim showing. Brightness falls from 1.12 at the top to 0.82 at the bottom, also with rim 0 or
// without gloss.
inline void Shape(Canvas& c, const std::vector<Vec2>& pts, Rgba colour, float rim = 5.0f, bool gloss = true) {
    float minY = 1e9f, maxY = -1e9f;
    for (const Vec2& p : pts) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (rim > 0) {
        c.StrokePolyline(pts, rim, Ink, true);
        c.FillPolygon(pts, Ink);
    }
    // At least 1, so that a flat outline does not divide by zero.
    const float span = std::max(1.0f, maxY - minY);
    c.FillPolygon(pts, [&](float, float y) {
        const float k = (y - minY) / span;
        Rgba col = colour.Scaled(1.12f - 0.3f * k);
        if (gloss && k < 0.42f) {
            col = col.Lighter(0.12f);
        }
        return col;
    });
}

inline void Circle(Canvas& c, float cx, float cy, float r, Rgba colour, float rim = 5.0f, bool gloss = true) {
    Shape(c, Canvas::EllipsePoints(cx, cy, r, r), colour, rim, gloss);
}

// Thick arc from angle a0 to a1 (radians, y down) ending in an arrow head.
inline std::vector<Vec2> ArcArrow(float cx, float cy, float r, float thickness, float a0, float a1) {
    std::vector<Vec2> outer, inner;
    const int n = 40;
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / n;
        outer.push_back({cx + std::cos(a) * (r + thickness / 2), cy + std::sin(a) * (r + thickness / 2)});
        inner.push_back({cx + std::cos(a) * (r - thickness / 2), cy + std::sin(a) * (r - thickness / 2)});
    }
    // The tip lies 0.45 radians beyond a1, on the side the sweep is heading for.
    const float dir = a1 > a0 ? 1.0f : -1.0f;
    const Vec2 tip{cx + std::cos(a1 + dir * 0.45f) * r, cy + std::sin(a1 + dir * 0.45f) * r};
    std::vector<Vec2> pts = outer;
    pts.push_back({cx + std::cos(a1) * (r + thickness * 1.1f), cy + std::sin(a1) * (r + thickness * 1.1f)});
    pts.push_back(tip);
    pts.push_back({cx + std::cos(a1) * (r - thickness * 1.1f), cy + std::sin(a1) * (r - thickness * 1.1f)});
    // The inner edge runs backwards so that the points form one continuous loop.
    for (auto it = inner.rbegin(); it != inner.rend(); ++it) {
        pts.push_back(*it);
    }
    return pts;
}

// Starts straight up and alternates outer and inner radius; 5 points give 10 vertices, 36 degrees
// apart.
inline std::vector<Vec2> Star(float cx, float cy, float outer, float inner, int points = 5) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -1.5707963f + 3.14159265f * static_cast<float>(i) / points;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return pts;
}

// Rectangle turned by an angle around its centre.
inline std::vector<Vec2> Bar(float cx, float cy, float length, float width, float angle) {
    // Half the length runs along (c, s) and half the width along (-s, c).
    const float c = std::cos(angle), s = std::sin(angle);
    const float hl = length / 2, hw = width / 2;
    return {{cx - c * hl + s * hw, cy - s * hl - c * hw},
            {cx + c * hl + s * hw, cy + s * hl - c * hw},
            {cx + c * hl - s * hw, cy + s * hl + c * hw},
            {cx - c * hl - s * hw, cy - s * hl + c * hw}};
}

}  // namespace AssetGen::Glyph
