#pragma once

#include "engine/core/Vector.h"
#include "engine/platform/PlatformEvents.h"

namespace Engine {

// The frame loop's input hook: this frame's pointer events become the touch list, then go to UI and colliders.
class InputSystem {
public:
    static void OnFrame(const PlatformEvents& events, Vector2Int screenSize);
    // Forgets touches and presses (test hosts between tests).
    static void Reset();
};

}  // namespace Engine
