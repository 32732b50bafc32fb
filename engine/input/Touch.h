#pragma once

#include <cstdint>

#include "engine/core/Vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the left mouse button) in this frame, in screen pixels with the origin at the bottom left, y up.
struct Touch {
    std::int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;        // movement since the previous frame
    Vector2 rawPosition;  // where it went down
};

// The engine's device orientation values; the window's shape stands for the device here.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6
};

const char* DeviceOrientationName(DeviceOrientation orientation);

}  // namespace Engine
