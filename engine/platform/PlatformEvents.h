#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// A raw pointer event as the platform reports it, in window pixels with the origin at the top left.
// The input module turns these into the touch list (origin bottom left, y up).
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    std::int64_t pointerId = 0;  // 0 is the left mouse button; fingers get their own ids
    float x = 0.0f;
    float y = 0.0f;
};

struct PlatformEvents {
    std::vector<PointerEvent> pointers;
    bool quitRequested = false;
    bool resized = false;
};

}  // namespace Engine
