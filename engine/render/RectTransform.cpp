#include "engine/render/RectTransform.h"

namespace Engine {

void RectTransform::SetAnchoredPosition(Vector2 value) {
    _anchoredPosition = value;
    const Vector3 local = localPosition();
    _writtenPosition = {_anchorReference.x + value.x, _anchorReference.y + value.y, local.z};
    SetLocalPosition(_writtenPosition);
}

void RectTransform::SetFill() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    SetAnchoredPosition({0.0f, 0.0f});
}

void RectTransform::Layout(const Rect& parentRect) {
    const Vector3 local = localPosition();
    const bool movedOutside = local.x != _writtenPosition.x || local.y != _writtenPosition.y;
    // Someone moved the element as a plain transform since the last layout: keep where they put it.
    if (_laidOut && movedOutside) _anchoredPosition = Vector2{local.x, local.y} - _anchorReference;

    const Vector2 lo{parentRect.x + anchorMin.x * parentRect.width, parentRect.y + anchorMin.y * parentRect.height};
    const Vector2 hi{parentRect.x + anchorMax.x * parentRect.width, parentRect.y + anchorMax.y * parentRect.height};
    const Vector2 size = (hi - lo) + sizeDelta;
    _anchorReference = {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    // A local position given before the first layout is where the element goes.
    if (!_laidOut && movedOutside) _anchoredPosition = Vector2{local.x, local.y} - _anchorReference;
    _rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    _writtenPosition = {_anchorReference.x + _anchoredPosition.x, _anchorReference.y + _anchoredPosition.y, local.z};
    SetLocalPosition(_writtenPosition);
    _laidOut = true;
}

}  // namespace Engine
