#pragma once

#include "engine/core/WeakRef.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/Component.h"

namespace Engine {

// Shows a value between a minimum and a maximum as a fill growing from the left (a display, not a control).
class Slider final : public Component {
public:
    WeakRef<RectTransform> fillRect;

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    float value() const { return _value; }
    float normalizedValue() const;
    void SetRange(float min, float max);
    // Clamped into the range.
    void SetValue(float value);

private:
    void ShowValue();
    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
};

}  // namespace Engine
