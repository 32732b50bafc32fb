/*
 * Turns an image into textured or plain quads on the draw list. Draw fits the quad to the sprite's
 * proportions first, when asked, so that filling and slicing then work inside the fitted quad.
 * Simple and filled images end in one textured quad, while sliced ones with a border go to
 * DrawSliced.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
TexelRect Source(const Sprite& s) {
    return TexelRect::Of(s.Rect());
}
// The part of a quad between fractions [u0, u1] x [v0, v1] of its axes.
Quad SubQuad(const Quad& q, float u0, float v0, float u1, float v1) {
    return {q.origin + q.axisX * u0 + q.axisY * v0, q.axisX * (u1 - u0), q.axisY * (v1 - v0)};
}
}  // namespace

void Image::Draw(DrawList& frame, const UiPlacement& placement) const {
    const Color tint = DrawColor(placement);
    Quad quad = placement.quad;
    if (!sprite) {
        frame.FillQuad(quad, tint);
        return;
    }
    TexelRect source = Source(*sprite);
    if (preserveAspect && source.height > 0) {
        const float w = quad.axisX.Magnitude(), h = quad.axisY.Magnitude();
        const float aspect = source.width / source.height;
        if (w > 0 && h > 0) {
            // The quad is wider than the sprite, so it keeps its height and loses equal strips
            // left and right. A square sprite in a 200 by 100 quad gives k = 0.5 and covers 0.25
            // to 0.75 of the width.
            if (w / h > aspect) {
                const float k = (h * aspect) / w;
                quad = SubQuad(quad, (1 - k) / 2, 0, (1 + k) / 2, 1);
            } else {
                const float k = (w / aspect) / h;
                quad = SubQuad(quad, 0, (1 - k) / 2, 1, (1 + k) / 2);
            }
        }
    }
    switch (type) {
        case Type::Sliced:
            if (!sprite->border.IsZero()) {
                DrawSliced(frame, quad, tint);
                return;
            }
            break;
        case Type::Filled: {
            const float k = std::clamp(fillAmount, 0.0f, 1.0f);
            if (k <= 0.0f) return;
            // Source and quad are cut by the same fraction, so the picture is uncovered rather
            // than squeezed: at 0.25 a 100-texel sprite shows its left 25 texels on the left
            // quarter.
            source.width *= k;
            quad = SubQuad(quad, 0, 0, k, 1);
            break;
        }
        case Type::Simple:
            break;
    }
    frame.DrawTexture(sprite->TexturePtr(), source, quad, tint);
}

// Cuts the sprite and the quad into matching three by three grids: su and sv hold the cuts as
// fractions of the source, du and dv as fractions of the quad. Corners keep their size while edges
// and centre stretch.
void Image::DrawSliced(DrawList& frame, const Quad& quad, Color tint) const {
    const TexelRect s = Source(*sprite);
    const SpriteBorder& b = sprite->border;
    const float w = quad.axisX.Magnitude(), h = quad.axisY.Magnitude();
    if (w <= 0 || h <= 0) return;
    // Corners keep their texel size (shrunk together when the rect is smaller than both borders).
    const float kx = std::min(1.0f, w / std::max(1.0f, b.left + b.right));
    const float ky = std::min(1.0f, h / std::max(1.0f, b.top + b.bottom));
    const float su[4] = {0, b.left / s.width, 1 - b.right / s.width, 1};
    const float sv[4] = {0, b.top / s.height, 1 - b.bottom / s.height, 1};
    // With borders of 10 on a 30-texel sprite, a quad 100 wide is cut at 0.1 and 0.9; one only 10
    // wide has kx = 0.5, so both cuts fall at 0.5 and the middle column vanishes.
    const float du[4] = {0, b.left * kx / w, 1 - b.right * kx / w, 1};
    const float dv[4] = {0, b.top * ky / h, 1 - b.bottom * ky / h, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A zero border or a squeezed-out middle leaves an empty strip, which has nothing to
            // draw.
            if (du[i + 1] <= du[i] || dv[j + 1] <= dv[j] || su[i + 1] <= su[i] || sv[j + 1] <= sv[j]) continue;
            const TexelRect part{s.x + su[i] * s.width, s.y + sv[j] * s.height, (su[i + 1] - su[i]) * s.width,
                                 (sv[j + 1] - sv[j]) * s.height};
            frame.DrawTexture(sprite->TexturePtr(), part, SubQuad(quad, du[i], dv[j], du[i + 1], dv[j + 1]), tint);
        }
}

}  // namespace Engine
