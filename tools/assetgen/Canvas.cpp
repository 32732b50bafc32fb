/*
 * Rasterises shapes into a float buffer with several samples per pixel and averages it down to
 * 8-bit pixels for saving. Every shape becomes a polygon and ends in the shader overload of
 * FillPolygon, which blends over what is already there, so the order of calls decides what lies on
 * top. Coordinates stay in output pixels until that scanline loop scales them to samples.
 */
#include "tools/assetgen/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace AssetGen {

Canvas::Canvas(int width, int height, int supersample)
    : _width(width),
      _height(height),
      _ss(supersample),
      _pixels(static_cast<std::size_t>(width) * height * supersample * supersample * 4, 0.0f) {}

// Lays a straight-alpha colour over the premultiplied sample. The position counts samples, not
// pixels, and must lie inside the buffer; FillPolygon clips before calling. Half-opaque red over
// opaque blue gives 0.5 red, 0.5 blue and alpha 0.5 + 1 * 0.5 = 1.
void Canvas::Blend(int px, int py, Rgba c) {
    float* p = &_pixels[(static_cast<std::size_t>(py) * _width * _ss + px) * 4];
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    const float keep = 1.0f - a;
    p[0] = c.r * a + p[0] * keep;
    p[1] = c.g * a + p[1] * keep;
    p[2] = c.b * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

void Canvas::FillPolygon(const std::vector<Vec2>& points, Rgba colour) {
    FillPolygon(points, [colour](float, float) { return colour; });
}

// Even-odd scanline fill at sample centres.
void Canvas::FillPolygon(const std::vector<Vec2>& points, const Shader& shader) {
    if (points.size() < 3) {
        return;
    }
    const float s = static_cast<float>(_ss);
    const int sw = _width * _ss;
    const int sh = _height * _ss;
    float minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Rows are clipped to the canvas, so shapes may hang over its edge. Rounding outwards can add
    // a row that misses the shape, which then finds no crossings.
    const int y0 = std::max(0, static_cast<int>(std::floor(minY * s)));
    const int y1 = std::min(sh - 1, static_cast<int>(std::ceil(maxY * s)));
    std::vector<float> xs;
    for (int sy = y0; sy <= y1; ++sy) {
        const float y = (static_cast<float>(sy) + 0.5f) / s;
        xs.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2& a = points[i];
            const Vec2& b = points[(i + 1) % points.size()];
            // An edge counts at its smaller y but not at its larger one. A scanline through a
            // vertex therefore keeps an even number of crossings, and horizontal edges never pass,
            // which keeps the divisor below from being zero.
            if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) {
                xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
            }
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up as entry and exit, so areas the outline covers twice stay
        // unfilled.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Fills samples whose centre is at or after the left crossing and before the right
            // one, so shapes sharing an edge neither overlap nor leave a gap. At 3 samples per
            // pixel, crossings at 1.0 and 2.0 give ceil(2.5) = 3 to ceil(5.5) - 1 = 5, exactly the
            // samples of pixel 1.
            const int xa = std::max(0, static_cast<int>(std::ceil(xs[i] * s - 0.5f)));
            const int xb = std::min(sw - 1, static_cast<int>(std::ceil(xs[i + 1] * s - 0.5f)) - 1);
            for (int sx = xa; sx <= xb; ++sx) {
                Blend(sx, sy, shader((static_cast<float>(sx) + 0.5f) / s, y));
            }
        }
    }
}

std::vector<Vec2> Canvas::EllipsePoints(float cx, float cy, float rx, float ry, int segments) {
    if (segments <= 0) {
        // Picks the corner count by size: a radius of 40 gives 60, and the limits keep small
        // circles round and large ones affordable.
        segments = std::clamp(static_cast<int>(std::max(rx, ry) * 1.5f), 16, 160);
    }
    std::vector<Vec2> pts;
    pts.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return pts;
}

std::vector<Vec2> Canvas::RoundRectPoints(float x, float y, float w, float h, float radius) {
    // Capped at half the shorter side so that opposite arcs cannot cross; a larger radius gives a
    // pill shape.
    radius = std::min({radius, w / 2, h / 2});
    std::vector<Vec2> pts;
    const int steps = std::clamp(static_cast<int>(radius), 4, 40);
    // Each row holds an arc's centre and its start angle in turns. With y down the angles run
    // clockwise, so the arcs follow each other from the top right corner round to the top left,
    // and the polygon's edges between them form the straight sides.
    const float corners[4][3] = {{x + w - radius, y + radius, -0.25f},
                                 {x + w - radius, y + h - radius, 0.0f},
                                 {x + radius, y + h - radius, 0.25f},
                                 {x + radius, y + radius, 0.5f}};
    for (const auto& c : corners) {
        for (int i = 0; i <= steps; ++i) {
            const float t = 2.0f * std::numbers::pi_v<float> * (c[2] + 0.25f * static_cast<float>(i) / steps);
            pts.push_back({c[0] + radius * std::cos(t), c[1] + radius * std::sin(t)});
        }
    }
    return pts;
}

void Canvas::FillCircle(float cx, float cy, float radius, Rgba colour) {
    FillPolygon(EllipsePoints(cx, cy, radius, radius), colour);
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba colour) {
    FillPolygon(EllipsePoints(cx, cy, rx, ry), colour);
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, const Shader& shader) {
    FillPolygon(EllipsePoints(cx, cy, rx, ry), shader);
}

void Canvas::FillRoundRect(float x, float y, float w, float h, float radius, Rgba colour) {
    FillPolygon(RoundRectPoints(x, y, w, h, radius), colour);
}

void Canvas::FillRoundRect(float x, float y, float w, float h, float radius, const Shader& shader) {
    FillPolygon(RoundRectPoints(x, y, w, h, radius), shader);
}

void Canvas::StrokeLine(Vec2 a, Vec2 b, float width, Rgba colour) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Coinciding points have no direction to build a normal from, so they draw nothing here;
    // StrokePolyline still puts a disc on them.
    if (len > 1e-4f) {
        const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        FillPolygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, colour);
    }
}

void Canvas::StrokePolyline(const std::vector<Vec2>& points, float width, Rgba colour, bool closed) {
    if (points.empty()) {
        return;
    }
    const std::size_t n = points.size();
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        StrokeLine(points[i], points[(i + 1) % n], width, colour);
    }
    // The discs close the wedge-shaped gaps at bends and round off open ends. They are blended
    // separately from the segments, so a translucent colour builds up where they overlap.
    for (const Vec2& p : points) {
        FillPolygon(EllipsePoints(p.x, p.y, width / 2, width / 2, 12), colour);
    }
}

void Canvas::SoftEllipse(float cx, float cy, float rx, float ry, Rgba colour) {
    FillEllipse(cx, cy, rx, ry, [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        // The distance is 0 at the centre and 1 at the rim. The cap matters because the squared
        // falloff below would rise again beyond 1.
        const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
        // Flat at both the centre and the rim, so no edge shows; halfway out, 0.75 * 0.75 leaves
        // about 56% of the alpha.
        const float fall = (1.0f - d * d) * (1.0f - d * d);
        return colour.WithAlpha(colour.a * fall);
    });
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(_width) * _height * 4);
    const float norm = 1.0f / static_cast<float>(_ss * _ss);
    const std::size_t rowStride = static_cast<std::size_t>(_width) * _ss;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < _ss; ++j) {
                const float* row =
                    &_pixels[((static_cast<std::size_t>(y) * _ss + j) * rowStride + static_cast<std::size_t>(x) * _ss) *
                             4];
                for (int i = 0; i < _ss * 4; ++i) {
                    acc[i % 4] += row[i];
                }
            }
            const float a = acc[3] * norm;
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * _width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // Sums are premultiplied, so empty samples do not darken the colour. With 3 of 9
                // samples opaque white, the average is 1/3 and alpha is 1/3, which divides back to
                // full white with alpha 85. Almost empty pixels become black instead of dividing
                // by nearly zero.
                const float v = a > 1e-6f ? acc[c] * norm / a : 0.0f;
                o[c] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            }
            o[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
        }
    }
    return out;
}

void Canvas::SavePng(const std::string& path) const {
    const std::vector<std::uint8_t> rgba = ToRgba8();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    }
    // Copied row by row because the surface's pitch, counted in bytes, may be larger than width *
    // 4.
    for (int y = 0; y < _height; ++y) {
        std::copy_n(&rgba[static_cast<std::size_t>(y) * _width * 4], static_cast<std::size_t>(_width) * 4,
                    static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    }
    const int rc = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is tested, so the throw below does not leak the surface.
    SDL_FreeSurface(surface);
    if (rc != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}

}  // namespace AssetGen
