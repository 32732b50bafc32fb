#pragma once

#include "tools/assetgen/Rgba.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace AssetGen {

struct Vec2 {
    float x = 0, y = 0;
};

// Picture drawn at several samples per pixel and averaged down on save, which gives smooth edges.
// Coordinates are in output pixels, y down, origin at the top left.
class Canvas {
public:
    using Shader = std::function<Rgba(float x, float y)>;

    Canvas(int width, int height, int supersample = 3);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }

    void FillPolygon(const std::vector<Vec2>& points, Rgba colour);
    void FillPolygon(const std::vector<Vec2>& points, const Shader& shader);
    void FillCircle(float cx, float cy, float radius, Rgba colour);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba colour);
    void FillEllipse(float cx, float cy, float rx, float ry, const Shader& shader);
    void FillRoundRect(float x, float y, float w, float h, float radius, Rgba colour);
    void FillRoundRect(float x, float y, float w, float h, float radius, const Shader& shader);
    // Round-jointed line through the points.
    void StrokePolyline(const std::vector<Vec2>& points, float width, Rgba colour, bool closed = false);
    void StrokeLine(Vec2 a, Vec2 b, float width, Rgba colour);
    // Blurred ellipse whose alpha falls off smoothly to zero at the rim (shadows and glows).
    void SoftEllipse(float cx, float cy, float rx, float ry, Rgba colour);

    // Averaged 8-bit straight-alpha RGBA rows, top row first.
    std::vector<std::uint8_t> ToRgba8() const;
    // Writes the picture as PNG; throws std::runtime_error on failure.
    void SavePng(const std::string& path) const;

    static std::vector<Vec2> EllipsePoints(float cx, float cy, float rx, float ry, int segments = 0);
    static std::vector<Vec2> RoundRectPoints(float x, float y, float w, float h, float radius);

private:
    void Blend(int px, int py, Rgba c);

    int _width;
    int _height;
    int _ss;
    std::vector<float> _pixels;  // premultiplied RGBA at supersampled resolution
};

}  // namespace AssetGen
