/*
 * Holds a colour as a plain value that the painters derive shades from. Operations return a new
 * colour and leave the original alone. Scaled clamps its channels, whereas Mix, and with it
 * Lighter and Darker, extrapolates when t leaves 0..1.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace AssetGen {

// Straight (not premultiplied) colour with float channels in [0, 1].
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    // Hue in turns [0, 1), saturation and value in [0, 1].
    static Rgba Hsv(float h, float s, float v, float alpha = 1.0f) {
        // Wraps any hue into one turn, so -0.25 becomes 0.75.
        h = h - std::floor(h);
        const float c = v * s;
        const float hp = h * 6.0f;
        const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
        float r = 0, g = 0, b = 0;
        if (hp < 1) {
            r = c;
            g = x;
        } else if (hp < 2) {
            r = x;
            g = c;
        } else if (hp < 3) {
            g = c;
            b = x;
        } else if (hp < 4) {
            g = x;
            b = c;
        } else if (hp < 5) {
            r = x;
            b = c;
        } else {
            r = c;
            b = x;
        }
        // Lifts all channels by the same amount so that the largest equals v.
        const float m = v - c;
        return {r + m, g + m, b + m, alpha};
    }

    Rgba Scaled(float k) const {
        return {std::clamp(r * k, 0.0f, 1.0f), std::clamp(g * k, 0.0f, 1.0f), std::clamp(b * k, 0.0f, 1.0f), a};
    }
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is blended too.
    Rgba Mix(Rgba o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // The white target carries this colour's own alpha, so only the channels change.
    Rgba Lighter(float t) const { return Mix(Rgba{1, 1, 1, a}, t); }
    Rgba Darker(float t) const { return Mix(Rgba{0, 0, 0, a}, t); }
};

}  // namespace AssetGen
