/*
 * Maps linear tween progress to eased progress: EaseValue settles both ends itself and sends what
 * lies between to a switch of formulas, which are pure functions with no shared state.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

float Cube(float x) {
    return x * x * x;
}

// Four parabolas of equal steepness, each moved sideways and lifted so it meets the one before. At
// t = 1/2.75 the first gives 1, and the second gives 7.5625 * 0.1818 * 0.1818 + 0.75, again 1.
float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float width = 2.75f;
    if (t < 1.0f / width) return strength * t * t;
    if (t < 2.0f / width) {
        t -= 1.5f / width;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / width) {
        t -= 2.25f / width;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / width;
    return strength * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1.0f - Cube(1.0f - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * Cube(t) : 1.0f - 4.0f * Cube(1.0f - t);
        case Ease::OutSine:
            return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(t * Pi)) / 2.0f;
        case Ease::InBack:
            // Dips below 0 first, about -0.088 at t = 0.5, so callers must accept results outside
            // [0, 1].
            return (BackOvershoot + 1.0f) * Cube(t) - BackOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (BackOvershoot + 1.0f) * Cube(u) + BackOvershoot * u * u;
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic:
            // At t = 1 this gives about 1.0005, which is why EaseValue pins the end.
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * Pi / 3.0f)) + 1.0f;
    }
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The ends are pinned so a finished tween lands exactly on its end value whatever the curve's rounding.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

}  // namespace Engine
