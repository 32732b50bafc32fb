/*
 * Stacks the content's active children downwards, sizes the content to hold them and shifts it by
 * the scroll offset. Dragging and SetScrollPosition change only the stored offset; Arrange moves
 * the content, and also refreshes the height and scale that those two rely on.
 */
#include "engine/render/ScrollList.h"

#include <algorithm>

#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace Engine {

float ScrollList::MaxScroll() const {
    const auto* self = dynamic_cast<const RectTransform*>(&transform());
    const float viewport = self ? self->rect().height : 0.0f;
    return std::max(0.0f, _contentHeight - viewport);
}

void ScrollList::SetScrollPosition(float value) {
    _scroll = std::clamp(value, 0.0f, MaxScroll());
}

void ScrollList::Arrange(float pixelsPerUnit) {
    _pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    RectTransform* content = this->content.Get();
    if (!content) return;
    float y = paddingTop;
    bool first = true;
    for (int i = 0; i < content->childCount(); ++i) {
        GameObject& child = content->GetChild(i).gameObject();
        auto* item = dynamic_cast<RectTransform*>(&child.transform());
        if (!item || !child.activeSelf()) continue;
        // Spacing goes only between shown items: two of height 50 with spacing 10 and no padding
        // make 110.
        if (!first) y += spacing;
        first = false;
        item->anchorMin = {0.5f, 1.0f};
        item->anchorMax = {0.5f, 1.0f};
        item->pivot = {0.5f, 1.0f};
        item->SetAnchoredPosition({item->anchoredPosition().x, -y});
        y += item->sizeDelta.y;
    }
    _contentHeight = y + paddingBottom;
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0.0f, _contentHeight};
    // The content may have shrunk or the viewport grown since the offset was set.
    _scroll = std::clamp(_scroll, 0.0f, MaxScroll());
    // The content hangs from its parent's top edge and y runs up, so a larger offset lifts it and
    // brings lower items into view.
    content->SetAnchoredPosition({0.0f, _scroll});
}

void ScrollList::OnDrag(const PointerEventData& data) {
    // Pointer movement is in screen pixels: 30 pixels at 2 per unit scroll by 15 units.
    SetScrollPosition(_scroll + data.delta.y / _pixelsPerUnit);
}

}  // namespace Engine
