#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Vector.h"
#include "engine/core/WeakRef.h"
#include "engine/input/Touch.h"

namespace Engine {

class GameObject;

// Sends each touch to what is under it: the topmost UI element that catches the pointer, else the topmost world
// collider seen by the main camera, else nothing. A press released over the object that took it is a click; a press
// that travels past the drag threshold goes to the nearest drag handler instead and is no click.
class EventSystem {
public:
    static constexpr float DragThreshold = 10.0f;  // pixels

    struct Hit {
        GameObject* object = nullptr;
        bool ui = false;
    };

    // Walks this frame's touch list; the input hook calls it right after Input::BeginFrame.
    static void Process();
    static void Reset();
    // What a screen point (pixels, origin bottom left) would hit now.
    static Hit HitTest(Vector2 screenPoint);
    // Whether a pointer's press went to UI (game input such as swipes may want to leave those alone).
    static bool IsPointerOverUi(std::int64_t pointerId);

private:
    struct Press {
        WeakRef<GameObject> pressed;  // the object whose handlers took the press
        WeakRef<GameObject> dragged;
        WeakRef<GameObject> hit;
        Vector2 pressPosition;
        bool dragging = false;
        bool ui = false;
    };
    static std::unordered_map<std::int64_t, Press>& Presses();
    static void Began(const Touch& touch);
    static void Moved(const Touch& touch, Press& press);
    static void Ended(const Touch& touch, Press& press);
};

}  // namespace Engine
