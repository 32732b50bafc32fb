#pragma once

namespace Engine {

// How a tween's progress maps to its value: In starts slow, Out ends slow, InOut does both. Back overshoots,
// Bounce and Elastic settle on the end value.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// The eased progress for linear progress t in [0, 1]; exactly 0 at t = 0 and exactly 1 at t = 1.
float EaseValue(Ease ease, float t);

}  // namespace Engine
