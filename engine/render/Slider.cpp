/*
 * Keeps a value inside an ordered range and mirrors its share of that range in the fill's right
 * anchor, so a change of either ends in ShowValue.
 */
#include "engine/render/Slider.h"

#include <algorithm>

namespace Engine {

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of a division by zero.
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::SetRange(float min, float max) {
    _min = std::min(min, max);
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::SetValue(float value) {
    _value = std::clamp(value, _min, _max);
    ShowValue();
}

void Slider::ShowValue() {
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0.0f, fill->anchorMin.y};
        fill->anchorMax = {normalizedValue(), fill->anchorMax.y};
    }
}

}  // namespace Engine
