#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A parallelogram on the target, in target pixels (origin top left, y down): a source point (u, v) in [0, 1]^2
// (u to the right, v downwards) lands on origin + u * axisX + v * axisY. Rotation, scale and flips are all this.
struct Quad {
    Vector2 origin;
    Vector2 axisX;
    Vector2 axisY;
    static Quad Axis(float x, float y, float width, float height) { return {{x, y}, {width, 0.0f}, {0.0f, height}}; }
    constexpr bool operator==(const Quad&) const = default;
};

// Source region of a texture in texels (fractions allowed), y down like the texture's rows.
struct TexelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    static TexelRect Of(const RectInt& r) {
        return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                static_cast<float>(r.height)};
    }
    constexpr bool operator==(const TexelRect&) const = default;
};

}  // namespace Engine
