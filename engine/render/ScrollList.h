#pragma once

#include "engine/core/WeakRef.h"
#include "engine/render/PointerEvents.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/Component.h"

namespace Engine {

// A vertical list: stacks the children of `content` from the top with a spacing, clips them to this element's rect
// and scrolls them by dragging.
class ScrollList final : public Component, public IDragHandler {
public:
    WeakRef<RectTransform> content;
    float spacing = 16.0f;
    float paddingTop = 16.0f;
    float paddingBottom = 16.0f;

    // 0 at the top; grows as the list is dragged up.
    float scrollPosition() const { return _scroll; }
    void SetScrollPosition(float value);
    float ContentHeight() const { return _contentHeight; }

    // Places the content's children; the canvas layout calls it before laying the children out.
    void Arrange(float pixelsPerUnit);

    void OnDrag(const PointerEventData& data) override;

private:
    float MaxScroll() const;

    float _scroll = 0.0f;
    float _contentHeight = 0.0f;
    float _pixelsPerUnit = 1.0f;
};

}  // namespace Engine
