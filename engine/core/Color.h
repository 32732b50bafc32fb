/*
 * A plain colour value with exact comparison, a few constants, conversion from 8-bit channels and
 * linear blending.
 */
#pragma once

#include <cstdint>

namespace Engine {

// A colour with float channels in [0, 1], as the editor sets them.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Maps 0 to 0 and 255 to exactly 1; 51 gives 0.2.
    static constexpr Color FromRgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // t is not clamped: from 0.2 to 0.6, 0.5 gives 0.4 and 2 gives 1.0.
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

}  // namespace Engine
