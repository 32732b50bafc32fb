/*
 * Flips a stored flag on a click and shows it as one of two sprites; listeners are told after the
 * sprite has changed.
 */
#include "engine/render/Toggle.h"

#include "engine/scene/GameObject.h"

namespace Engine {

void Toggle::SetIsOn(bool value) {
    if (value == _isOn) return;
    _isOn = value;
    ShowState();
    onValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (interactable && isActiveAndEnabled()) SetIsOn(!_isOn);
}

void Toggle::ShowState() {
    Image* target = image.Get();
    // Without a live assigned image, the one on the same object is used.
    if (!target) target = GetComponent<Image>();
    if (target) target->sprite = _isOn ? onSprite : offSprite;
}

}  // namespace Engine
