#pragma once

#include "engine/core/Vector.h"

namespace Modules::CommonExtensions {

// An axis-aligned box by its centre and size.
struct Bounds {
    Engine::Vector3 center;
    Engine::Vector3 size;

    Engine::Vector3 min() const { return center - size * 0.5f; }
    Engine::Vector3 max() const { return center + size * 0.5f; }
};

// A plane as normal · p + distance = 0; the side the normal points to is inside.
struct Plane {
    Engine::Vector3 normal;
    float distance = 0.0f;
};

}  // namespace Modules::CommonExtensions
