#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

// Tint and alpha as 0..256 integers so the inner loops stay in integer arithmetic.
struct Tint {
    int r, g, b, a;
};

Tint ToTint(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    auto k = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); };
    return {k(c.r * a), k(c.g * a), k(c.b * a), k(a)};
}

inline void BlendOver(Pixel& dst, int r, int g, int b, int a) {
    const int keep = 255 - a;
    dst.r = static_cast<std::uint8_t>(std::min(255, r + (dst.r * keep + 127) / 255));
    dst.g = static_cast<std::uint8_t>(std::min(255, g + (dst.g * keep + 127) / 255));
    dst.b = static_cast<std::uint8_t>(std::min(255, b + (dst.b * keep + 127) / 255));
    dst.a = static_cast<std::uint8_t>(std::min(255, a + (dst.a * keep + 127) / 255));
}

struct Inverse {
    // (u, v) = m * (p - origin)
    float m00, m01, m10, m11;
    bool ok;
};

Inverse Invert(const Quad& q) {
    const float det = q.axisX.x * q.axisY.y - q.axisY.x * q.axisX.y;
    if (std::fabs(det) < 1e-9f) return {0, 0, 0, 0, false};
    return {q.axisY.y / det, -q.axisY.x / det, -q.axisX.y / det, q.axisX.x / det, true};
}

}  // namespace

void SoftwareRenderer::Clear(Color color) { _target.Fill(Texture::Premultiply(color)); }

void SoftwareRenderer::SetClip(int x0, int y0, int x1, int y1) {
    _clipped = true;
    _clip = {x0, y0, x1, y1};
}

void SoftwareRenderer::ResetClip() { _clipped = false; }

bool SoftwareRenderer::ClipBounds(const Quad& q, Bounds& b) const {
    const Vector2 corners[4] = {q.origin, q.origin + q.axisX, q.origin + q.axisY, q.origin + q.axisX + q.axisY};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return false;
    b.x0 = std::max(0, static_cast<int>(std::floor(std::max(minX, -1.0f))));
    b.y0 = std::max(0, static_cast<int>(std::floor(std::max(minY, -1.0f))));
    b.x1 = std::min(_target.Width(), static_cast<int>(std::ceil(std::min(maxX, 1e7f))));
    b.y1 = std::min(_target.Height(), static_cast<int>(std::ceil(std::min(maxY, 1e7f))));
    if (_clipped) {
        b.x0 = std::max(b.x0, _clip.x0);
        b.y0 = std::max(b.y0, _clip.y0);
        b.x1 = std::min(b.x1, _clip.x1);
        b.y1 = std::min(b.y1, _clip.y1);
    }
    return b.x0 < b.x1 && b.y0 < b.y1;
}

void SoftwareRenderer::FillQuad(const Quad& quad, Color color) {
    const Tint t = ToTint(color);
    if (t.a == 0) return;
    Bounds b{};
    const Inverse inv = Invert(quad);
    if (!inv.ok || !ClipBounds(quad, b)) return;
    const int r = std::min(255, t.r * 255 / 256), g = std::min(255, t.g * 255 / 256),
              bl = std::min(255, t.b * 255 / 256), a = std::min(255, t.a * 255 / 256);
    for (int y = b.y0; y < b.y1; ++y) {
        const float dy = y + 0.5f - quad.origin.y;
        float u = inv.m00 * (b.x0 + 0.5f - quad.origin.x) + inv.m01 * dy;
        float v = inv.m10 * (b.x0 + 0.5f - quad.origin.x) + inv.m11 * dy;
        Pixel* row = &_target.At(0, y);
        for (int x = b.x0; x < b.x1; ++x, u += inv.m00, v += inv.m10) {
            if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) continue;
            BlendOver(row[x], r, g, bl, a);
        }
    }
}

void SoftwareRenderer::DrawTexture(const Texture& texture, TexelRect src, const Quad& quad, Color tint) {
    const Tint t = ToTint(tint);
    if (t.a == 0 || texture.Width() == 0 || texture.Height() == 0 || src.width <= 0 || src.height <= 0) return;
    Bounds b{};
    const Inverse inv = Invert(quad);
    if (!inv.ok || !ClipBounds(quad, b)) return;

    // Texel limits for clamping the bilinear footprint inside the source region (no bleeding from neighbours).
    const float minTx = std::max(0.0f, src.x), minTy = std::max(0.0f, src.y);
    const float maxTx = std::min(static_cast<float>(texture.Width()), src.x + src.width) - 1.0f;
    const float maxTy = std::min(static_cast<float>(texture.Height()), src.y + src.height) - 1.0f;
    if (maxTx < minTx || maxTy < minTy) return;

    for (int y = b.y0; y < b.y1; ++y) {
        const float dy = y + 0.5f - quad.origin.y;
        const float dx0 = b.x0 + 0.5f - quad.origin.x;
        float u = inv.m00 * dx0 + inv.m01 * dy;
        float v = inv.m10 * dx0 + inv.m11 * dy;
        Pixel* row = &_target.At(0, y);
        for (int x = b.x0; x < b.x1; ++x, u += inv.m00, v += inv.m10) {
            if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) continue;
            const float tx = std::clamp(src.x + u * src.width - 0.5f, minTx, maxTx);
            const float ty = std::clamp(src.y + v * src.height - 0.5f, minTy, maxTy);
            const int x0 = static_cast<int>(tx), y0 = static_cast<int>(ty);
            const int x1 = std::min(x0 + 1, static_cast<int>(maxTx)), y1 = std::min(y0 + 1, static_cast<int>(maxTy));
            const int fx = static_cast<int>((tx - x0) * 256.0f), fy = static_cast<int>((ty - y0) * 256.0f);
            const Pixel& p00 = texture.At(x0, y0);
            const Pixel& p10 = texture.At(x1, y0);
            const Pixel& p01 = texture.At(x0, y1);
            const Pixel& p11 = texture.At(x1, y1);
            const int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
            auto mix = [&](std::uint8_t Pixel::*c) {
                return (p00.*c * w00 + p10.*c * w10 + p01.*c * w01 + p11.*c * w11) >> 16;
            };
            const int sa = mix(&Pixel::a);
            if (sa == 0) continue;
            const int a = (sa * t.a) >> 8;
            if (a == 0) continue;
            BlendOver(row[x], (mix(&Pixel::r) * t.r) >> 8, (mix(&Pixel::g) * t.g) >> 8, (mix(&Pixel::b) * t.b) >> 8,
                      a);
        }
    }
}

}  // namespace Engine
