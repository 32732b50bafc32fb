/*
 * Rasterises solid and textured parallelograms into a premultiplied pixel buffer. In immediate
 * mode a draw inverts its quad, cuts the bounding box to the target and the clip, and paints the
 * pixels whose centres map back into the unit square. In deferred mode the same call appends a
 * command holding the clip of that moment. Flush replays the commands in recorded order once per
 * horizontal band, each band through its own immediate renderer on the shared target, so no two
 * threads write the same row. A texture passed by reference must outlive Flush.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <bit>
#include <thread>
#include <utility>

namespace Engine {
namespace {

using Tint = SoftwareRenderer::Tint;

// Two channels per multiply: red and blue in one word, green and alpha in another (bytes r, g, b, a in memory).
constexpr std::uint32_t LowLanes = 0x00FF00FFu;

// The lane arithmetic takes r as the lowest byte, which holds on a little-endian machine; bit_cast
// compiles only while Pixel is four bytes.
inline std::uint32_t Packed(const Pixel& p) { return std::bit_cast<std::uint32_t>(p); }

// a + (b - a) * f / 256 per channel, f in [0, 256].
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    // The weights add up to 256, so a lane reaches at most 255 * 256 = 65280 and cannot carry into
    // its neighbour. With a = 100, b = 200, f = 64: (19200 + 12800) >> 8 = 125.
    const std::uint32_t g = 256 - f;
    const std::uint32_t low = (((a & LowLanes) * g + (b & LowLanes) * f) >> 8) & LowLanes;
    const std::uint32_t high = ((((a >> 8) & LowLanes) * g + ((b >> 8) & LowLanes) * f) >> 8) & LowLanes;
    return low | (high << 8);
}

// Every channel times k / 256, k in [0, 256].
inline std::uint32_t Scale(std::uint32_t p, std::uint32_t k) {
    // k = 256 returns p unchanged.
    return (((p & LowLanes) * k >> 8) & LowLanes) | ((((p >> 8) & LowLanes) * k >> 8) & LowLanes) << 8;
}

inline std::uint32_t TintPixel(std::uint32_t p, const Tint& t) {
    // Each channel has its own factor here, so the two-lane trick of Scale does not apply.
    const std::uint32_t r = (p & 0xff) * static_cast<std::uint32_t>(t.r) >> 8;
    const std::uint32_t g = ((p >> 8) & 0xff) * static_cast<std::uint32_t>(t.g) >> 8;
    const std::uint32_t b = ((p >> 16) & 0xff) * static_cast<std::uint32_t>(t.b) >> 8;
    const std::uint32_t a = (p >> 24) * static_cast<std::uint32_t>(t.a) >> 8;
    return r | (g << 8) | (b << 16) | (a << 24);
}

// dst = src + dst * (255 - src alpha) / 255, premultiplied; no channel can pass 255.
inline void BlendPacked(Pixel& out, std::uint32_t src) {
    const std::uint32_t keep = 255 - (src >> 24);
    const std::uint32_t dst = Packed(out);
    // Adding 128 and then the value's own high byte makes the shift a rounded division by 255. For
    // dst 200 and keep 127: 25400 + 128 = 25528, plus 99 is 25627, and >> 8 gives 100. The largest
    // sum still fits the 16-bit lane.
    std::uint32_t low = (dst & LowLanes) * keep + 0x00800080u;
    low = ((low + ((low >> 8) & LowLanes)) >> 8) & LowLanes;
    std::uint32_t high = ((dst >> 8) & LowLanes) * keep + 0x00800080u;
    high = ((high + ((high >> 8) & LowLanes)) >> 8) & LowLanes;
    out = std::bit_cast<Pixel>(src + (low | (high << 8)));
}

// Tint and alpha as 0..256 integers so the inner loops stay in integer arithmetic.
Tint ToTint(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    // Full strength is 256, not 255, so that multiplying and shifting by 8 leaves a channel
    // exactly as it was.
    auto k = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); };
    return {k(c.r * a), k(c.g * a), k(c.b * a), k(a)};
}

// x / 255, rounded, for x in [0, 255 * 255].
inline int Div255(int x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// The colour must already be multiplied by a. The min catches channels brighter than their alpha:
// r = 200 with a = 100 over 255 would add up to 355.
inline void BlendOver(Pixel& dst, int r, int g, int b, int a) {
    const int keep = 255 - a;
    dst.r = static_cast<std::uint8_t>(std::min(255, r + Div255(dst.r * keep)));
    dst.g = static_cast<std::uint8_t>(std::min(255, g + Div255(dst.g * keep)));
    dst.b = static_cast<std::uint8_t>(std::min(255, b + Div255(dst.b * keep)));
    dst.a = static_cast<std::uint8_t>(std::min(255, a + Div255(dst.a * keep)));
}

// Takes a target pixel back to (u, v). m00 and m10 are also the change of u and v per pixel to the
// right, which the row loops use as their steps.
struct Inverse {
    // (u, v) = m * (p - origin)
    float m00, m01, m10, m11;
    // When false, the quad has collapsed to a line or a point and the matrix must not be used.
    bool ok;
};

Inverse Invert(const Quad& q) {
    // The signed area of the quad; flips make it negative and still invert. Axes (200, 0) and (0,
    // 50) give 10000, so m00 = 50 / 10000 = 0.005, one 200th of the width per pixel.
    const float det = q.axisX.x * q.axisY.y - q.axisY.x * q.axisX.y;
    if (std::fabs(det) < 1e-9f) return {0, 0, 0, 0, false};
    return {q.axisY.y / det, -q.axisY.x / det, -q.axisX.y / det, q.axisX.x / det, true};
}

}  // namespace

void SoftwareRenderer::Clear(Color color) {
    _commands.clear();  // whatever was recorded would be painted over anyway
    // The fill happens at once in either mode and ignores the clip, so draws recorded later land
    // on top of it.
    _target.Fill(Texture::Premultiply(color));
}

// The box may reach past the target or be empty: ClipBounds intersects it and then reports nothing
// to draw. Flush relies on this for commands that miss a band.
void SoftwareRenderer::SetClip(int x0, int y0, int x1, int y1) {
    _clipped = true;
    _clip = {x0, y0, x1, y1};
}

void SoftwareRenderer::ResetClip() { _clipped = false; }

// Finds the half-open box of pixels worth visiting. For a rotated quad it also holds pixels
// outside the parallelogram, which the draw loops skip.
bool SoftwareRenderer::ClipBounds(const Quad& q, Bounds& b) const {
    const Vector2 corners[4] = {q.origin, q.origin + q.axisX, q.origin + q.axisY, q.origin + q.axisX + q.axisY};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // A non-finite extent has no valid int conversion.
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return false;
    // Rounding outwards keeps partly covered pixels in the box: 10.3 to 20.2 becomes [10, 21).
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

void SoftwareRenderer::DrawTexture(std::shared_ptr<const Texture> texture, TexelRect source, const Quad& quad,
                                   Color tint) {
    if (!texture) return;
    if (_mode == Mode::Immediate) {
        DrawTexture(*texture, source, quad, tint);
        return;
    }
    // Read before the move empties the argument; the pointer stays valid because the command's
    // keep owns the texture.
    const Texture* raw = texture.get();
    _commands.push_back({raw, std::move(texture), source, quad, tint, _clipped, _clip});
}

// Calls Raster directly, so the level is not chosen a second time. It needs an immediate renderer,
// since FillQuad would otherwise record the command again.
void SoftwareRenderer::Run(const Command& c) {
    if (c.texture)
        Raster(*c.texture, c.source, c.quad, c.color);
    else
        FillQuad(c.quad, c.color);
}

void SoftwareRenderer::Flush() {
    if (_commands.empty()) return;
    // Takes the list out, leaving the renderer ready to record, and holds the kept textures until
    // the helpers have joined.
    const std::vector<Command> commands = std::exchange(_commands, {});
    const int height = _target.Height(), width = _target.Width();
    // Bands of at least 64 rows, at most four threads: enough to keep a window smooth on a shared machine.
    const int hardware = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // 200 rows on eight cores give 200 / 64 = 3 bands; under 64 rows the quotient is 0 and the
    // clamp makes it one.
    const int bands = std::clamp(std::min(hardware, height / 64), 1, 4);
    auto drawBand = [&](int band) {
        // Immediate by default, with a clip state of its own, so the bands share only the target
        // and the read-only commands.
        SoftwareRenderer part(_target);
        // Multiplying before dividing makes neighbouring bands meet exactly: 200 rows in three
        // bands split at 66 and 133.
        const int y0 = height * band / bands, y1 = height * (band + 1) / bands;
        for (const Command& c : commands) {
            const Bounds clip = c.clipped ? c.clip : Bounds{0, 0, width, height};
            part.SetClip(clip.x0, std::max(clip.y0, y0), clip.x1, std::min(clip.y1, y1));
            part.Run(c);
        }
    };
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) helpers.emplace_back(drawBand, band);
    // The calling thread draws the first band itself. The helpers use this function's locals by
    // reference, so they must be joined before it returns.
    drawBand(0);
    for (std::thread& helper : helpers) helper.join();
}

void SoftwareRenderer::FillQuad(const Quad& quad, Color color) {
    if (_mode == Mode::Deferred) {
        _commands.push_back({nullptr, nullptr, {}, quad, color, _clipped, _clip});
        return;
    }
    const Tint t = ToTint(color);
    if (t.a == 0) return;
    Bounds b{};
    const Inverse inv = Invert(quad);
    if (!inv.ok || !ClipBounds(quad, b)) return;
    // Brings the 0..256 tint to the 0..255 scale of BlendOver: 256 becomes 255 and 128 becomes
    // 127.
    const int r = std::min(255, t.r * 255 / 256), g = std::min(255, t.g * 255 / 256),
              bl = std::min(255, t.b * 255 / 256), a = std::min(255, t.a * 255 / 256);
    for (int y = b.y0; y < b.y1; ++y) {
        // Pixels are tested at their centres, hence the 0.5.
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

void SoftwareRenderer::DrawTexture(const Texture& original, TexelRect src, const Quad& quad, Color tint) {
    // Shrunk to less than half its size, the picture is sampled from a smaller copy (chosen here, on the calling
    // thread, so banded drawing only reads).
    const float across = quad.axisX.Magnitude(), down = quad.axisY.Magnitude();
    // The smaller ratio decides, so a picture squashed in one direction keeps its detail in the
    // other. 800x600 drawn at 100x150 gives min(8, 4) = 4, hence level 2, a 200x150 copy.
    const float texelsPerPixel = across > 0 && down > 0 ? std::min(src.width / across, src.height / down) : 1.0f;
    const int level = texelsPerPixel >= 2.0f ? std::min(8, static_cast<int>(std::floor(std::log2(texelsPerPixel)))) : 0;
    const Texture& texture = original.Mip(level);
    if (&texture != &original) {
        // Taken from the real sizes because halving rounds down: a width of 5 becomes 2, a factor
        // of 0.4 rather than 0.5.
        const float kx = static_cast<float>(texture.Width()) / original.Width();
        const float ky = static_cast<float>(texture.Height()) / original.Height();
        src = {src.x * kx, src.y * ky, src.width * kx, src.height * ky};
    }
    // The command points at the original or at a copy it owns, so the original must neither go
    // away nor be filled before Flush; Fill drops the copies.
    if (_mode == Mode::Deferred)
        _commands.push_back({&texture, nullptr, src, quad, tint, _clipped, _clip});
    else
        Raster(texture, src, quad, tint);
}

void SoftwareRenderer::Raster(const Texture& texture, TexelRect src, const Quad& quad, Color tint) {
    const Tint t = ToTint(tint);
    if (t.a == 0 || texture.Width() == 0 || texture.Height() == 0 || src.width <= 0 || src.height <= 0) return;
    Bounds b{};
    const Inverse inv = Invert(quad);
    if (!inv.ok || !ClipBounds(quad, b)) return;

    // Texel limits for clamping the bilinear footprint inside the source region (no bleeding from neighbours).
    const int minTx = std::max(0, static_cast<int>(std::ceil(src.x)));
    const int minTy = std::max(0, static_cast<int>(std::ceil(src.y)));
    // Only texels wholly inside the region count: x = 10.4 with width 20 allows 11 to 29.
    const int maxTx = std::min(texture.Width(), static_cast<int>(std::floor(src.x + src.width))) - 1;
    const int maxTy = std::min(texture.Height(), static_cast<int>(std::floor(src.y + src.height))) - 1;
    // A region thinner than a texel may hold no whole one, and then nothing is drawn.
    if (maxTx < minTx || maxTy < minTy) return;

    const bool white = t.r == t.a && t.g == t.a && t.b == t.a;  // a plain alpha, or no tint at all
    if (IsPixelExact(texture, src, quad)) {
        BlitExact(texture, src, quad, t, b);
        return;
    }
    // Texel coordinates in 16.16 fixed point, stepped along each row.
    constexpr float One = 65536.0f;
    const float sx = src.width * One, sy = src.height * One;
    // Both are changes per pixel to the right. 100 texels over 200 pixels step by about 32768,
    // half a texel.
    const int stepX = static_cast<int>(inv.m00 * sx), stepY = static_cast<int>(inv.m10 * sy);
    const int loX = minTx << 16, hiX = maxTx << 16, loY = minTy << 16, hiY = maxTy << 16;
    for (int y = b.y0; y < b.y1; ++y) {
        const float dy = y + 0.5f - quad.origin.y;
        const float dx0 = b.x0 + 0.5f - quad.origin.x;
        const float u0 = inv.m00 * dx0 + inv.m01 * dy;
        const float v0 = inv.m10 * dx0 + inv.m11 * dy;
        int k0 = 0, k1 = b.x1 - b.x0;
        // Both calls narrow the same span, so the inner loop needs no inside test.
        if (!SpanInside(u0, inv.m00, k0, k1) || !SpanInside(v0, inv.m10, k0, k1)) continue;
        // Half a texel is taken off because texel centres lie at .5: coordinate 10.5 becomes texel
        // 10 with fraction 0. Starting each row afresh from floats keeps the error of the
        // truncated steps from building up down the picture.
        int tx = static_cast<int>((src.x + (u0 + inv.m00 * k0) * src.width) * One) - 32768;
        int ty = static_cast<int>((src.y + (v0 + inv.m10 * k0) * src.height) * One) - 32768;
        Pixel* out = &_target.At(b.x0 + k0, y);
        for (int k = k0; k < k1; ++k, tx += stepX, ty += stepY, ++out) {
            // Near the border this repeats the edge texel, and it absorbs small rounding
            // overshoots of the steps.
            const int cx = std::clamp(tx, loX, hiX), cy = std::clamp(ty, loY, hiY);
            const int x0 = cx >> 16, y0 = cy >> 16;
            const int x1 = std::min(x0 + 1, maxTx), y1 = std::min(y0 + 1, maxTy);
            const std::uint32_t p00 = Packed(texture.At(x0, y0)), p10 = Packed(texture.At(x1, y0));
            const std::uint32_t p01 = Packed(texture.At(x0, y1)), p11 = Packed(texture.At(x1, y1));
            if ((p00 | p10 | p01 | p11) == 0) continue;
            const std::uint32_t fx = static_cast<std::uint32_t>(cx >> 8) & 0xff;
            const std::uint32_t fy = static_cast<std::uint32_t>(cy >> 8) & 0xff;
            std::uint32_t source = Lerp(Lerp(p00, p10, fx), Lerp(p01, p11, fx), fy);
            if (!white) source = TintPixel(source, t);
            else if (t.a < 256) source = Scale(source, static_cast<std::uint32_t>(t.a));
            if ((source >> 24) != 0) BlendPacked(*out, source);
        }
    }
}

// A flipped quad has a negative axis, fails the size comparison and takes the bilinear path.
bool SoftwareRenderer::IsPixelExact(const Texture&, TexelRect src, const Quad& q) {
    // Unrotated, unscaled and on whole pixels: text lines, mostly. Each texel lands on one pixel.
    return q.axisX.y == 0.0f && q.axisY.x == 0.0f && q.axisX.x == src.width && q.axisY.y == src.height &&
           q.origin.x == std::floor(q.origin.x) && q.origin.y == std::floor(q.origin.y) &&
           src.x == std::floor(src.x) && src.y == std::floor(src.y) && src.width == std::floor(src.width) &&
           src.height == std::floor(src.height);
}

void SoftwareRenderer::BlitExact(const Texture& texture, TexelRect src, const Quad& q, const Tint& t, const Bounds& b) {
    // One constant shift links target and texture: with src.x = 32 and the origin at 100 it is
    // -68, so pixel 105 reads texel 37.
    const int offsetX = static_cast<int>(src.x) - static_cast<int>(q.origin.x);
    const int offsetY = static_cast<int>(src.y) - static_cast<int>(q.origin.y);
    for (int y = b.y0; y < b.y1; ++y) {
        const int ty = y + offsetY;
        // The box already keeps to the source region, but that region may reach past the texture.
        if (ty < 0 || ty >= texture.Height()) continue;
        Pixel* out = &_target.At(b.x0, y);
        for (int x = b.x0; x < b.x1; ++x, ++out) {
            const int tx = x + offsetX;
            if (tx < 0 || tx >= texture.Width()) continue;
            const Pixel& p = texture.At(tx, ty);
            if (p.a == 0) continue;
            BlendOver(*out, (p.r * t.r) >> 8, (p.g * t.g) >> 8, (p.b * t.b) >> 8, (p.a * t.a) >> 8);
        }
    }
}

// Narrows [k0, k1) to the steps k at which start + k * step lies in [0, 1).
bool SoftwareRenderer::SpanInside(float start, float step, int& k0, int& k1) {
    // The coordinate is constant along the row, so the row is wholly in or wholly out.
    if (step == 0.0f) return start >= 0.0f && start < 1.0f && k0 < k1;
    float a = (0.0f - start) / step, c = (1.0f - start) / step;
    // A negative step meets 1 before 0.
    if (a > c) std::swap(a, c);
    // Start -0.25 and step 0.1 cross at 2.5 and 12.5, giving [3, 13). The small tolerance keeps a
    // pixel whose crossing was rounded just above a whole number.
    k0 = std::max(k0, static_cast<int>(std::ceil(a - 1e-4f)));
    k1 = std::min(k1, static_cast<int>(std::ceil(c - 1e-4f)));
    return k0 < k1;
}

}  // namespace Engine
