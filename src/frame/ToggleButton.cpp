/*
 * Keeps a switch's state and picture in step: a click and SetActive both show the new picture,
 * store the state and raise ClickEvent.
 */
#include "src/frame/ToggleButton.h"

namespace Core {

void ToggleButton::SetEditorFields(Engine::Image* pointImage, std::shared_ptr<Engine::Sprite> enableSprite,
                                   std::shared_ptr<Engine::Sprite> disableSprite, bool active) {
    // Only stored here; the picture changes once Init runs, at Start at the latest.
    _pointImage = pointImage;
    _enableSprite = std::move(enableSprite);
    _disableSprite = std::move(disableSprite);
    _active = active;
}

void ToggleButton::SetActive(bool value) {
    if (value == _active) return;
    Show(value);
    _active = value;
    ClickEvent.Raise(_active);
}

void ToggleButton::Init() {
    Show(_active);
}

void ToggleButton::OnPointerClick(const Engine::PointerEventData&) {
    _active = !_active;
    Show(_active);
    ClickEvent.Raise(_active);
}

void ToggleButton::Show(bool active) {
    // Without a living image the picture is skipped, while the callers still change the state.
    if (auto* image = _pointImage.Get()) image->sprite = active ? _enableSprite : _disableSprite;
}

}  // namespace Core
