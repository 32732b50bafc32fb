#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Transform.h"

namespace Engine {

// A rectangle in the parent's space (the usual min/size form; y up).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// The transform of a UI element: anchors in the parent's rect, a pivot, a position relative to the anchors and a size
// relative to them. Layout writes the plain local position from these, so transform code (tweens, world positions)
// works on UI as on world objects; a local position moved from outside is read back into anchoredPosition.
class RectTransform final : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    // The rect in this element's own space (origin at its pivot), as of the last layout.
    Rect rect() const { return _rect; }

    // Stretches to fill the parent with no margins.
    void SetFill();
    // A screen point (pixels, origin bottom left) in this element's own space, for elements of a screen canvas,
    // whose world units are screen pixels.
    Vector2 ScreenPointToLocalPoint(Vector2 screenPoint) const { return InverseTransformPoint(screenPoint).xy(); }
    // Places the element from its parent's rect (in the parent's own space); the canvas calls it top-down each frame.
    void Layout(const Rect& parentRect);

private:
    Vector2 _anchoredPosition;
    Vector2 _anchorReference;  // where anchoredPosition (0, 0) puts the pivot, as of the last layout
    Vector3 _writtenPosition;  // the local position layout last wrote
    bool _laidOut = false;
    Rect _rect{-50.0f, -50.0f, 100.0f, 100.0f};
};

}  // namespace Engine
