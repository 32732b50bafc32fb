#pragma once

#include <cstdint>

#include "engine/core/Vector.h"

namespace Engine {

// A pointer as the event system hands it to UI elements and world colliders; screen pixels, origin bottom left.
struct PointerEventData {
    std::int64_t pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
};

// Components implement the ones they answer; the event system looks for them on the hit object and up its parents.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A release over the same object that took the press.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// A press that travelled past the drag threshold; the press then no longer counts as a click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace Engine
