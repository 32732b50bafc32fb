#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/platform/PlatformEvents.h"

namespace Engine {

// The touch list of the current frame, made from the platform's pointer events once per frame by the frame loop's
// input hook. Touches are listed in the order they began, so touch 0 is the first finger down.
class Input {
public:
    // Starts a new input frame. Pointer coordinates are window pixels from the top left; screenSize turns them
    // into the engine's bottom-left origin.
    static void BeginFrame(const PlatformEvents& events, Vector2Int screenSize);
    static void Reset();

    static int touchCount() { return static_cast<int>(State().touches.size()); }
    // The touch at an index of the list; out of range gives a default touch (check touchCount first).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches() { return State().touches; }

    // The left mouse button, as pointer 0 (held, pressed this frame, released this frame).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition() { return State().mousePosition; }

    // Portrait while the screen is taller than wide, else landscape left.
    static DeviceOrientation deviceOrientation();
    static Vector2Int screenSize() { return State().screenSize; }

private:
    struct Data {
        std::vector<Touch> touches;
        std::vector<PointerEvent> postponed;  // a press and release inside one frame are seen over two frames
        Vector2Int screenSize{};
        Vector2 mousePosition;
    };
    static Data& State();
    static Touch* Find(std::int64_t pointerId);
};

}  // namespace Engine
