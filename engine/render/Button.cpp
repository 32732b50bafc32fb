/*
 * Turns a pressed flag and an interactable flag into a tint on a graphic. Pointer down, pointer
 * up, disabling and SetInteractable update the flags and then call ShowState, while a click makes
 * its own check of the current state before raising onClick.
 */
#include "engine/render/Button.h"

#include "engine/render/CanvasGroup.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void Button::SetInteractable(bool value) {
    _interactable = value;
    // Without this, a button switched off during a press would show as pressed when switched on
    // again.
    if (!value) _pressed = false;
    ShowState();
}

bool Button::IsInteractable() const {
    if (!_interactable) return false;
    // The walk starts at the button's own object, so a group there counts too.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const auto* group = t->gameObject().GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

void Button::ShowState() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) graphic = GetComponent<Graphic>();
    if (!graphic) return;
    graphic->stateTint = !IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ShowState();
}

void Button::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    onClick.Raise();
}

void Button::OnDisable() {
    _pressed = false;
    ShowState();
}

}  // namespace Engine
