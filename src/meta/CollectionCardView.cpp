/*
 * Switches a collection card between its looks by turning two picture objects on and off. No
 * separate state is kept: IsOpened and IsUnknown read the active flag of their picture, so a
 * picture that is gone counts as not shown.
 */
#include "src/meta/CollectionCardView.h"

#include <string>

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"

namespace Core::Windows::ItemsView {

void CollectionCardView::SetEditorFields(Engine::Text* valueCard, Engine::Image* icon, Engine::Image* unKnowIcon) {
    _valueCard = valueCard;
    _icon = icon;
    _unKnowIcon = unKnowIcon;
}

void CollectionCardView::Init(int value, std::shared_ptr<Engine::Sprite> sprite) {
    _value = value;
    if (auto* text = _valueCard.Get()) text->text = std::to_string(value);
    if (auto* icon = _icon.Get()) icon->sprite = sprite;
    // Moved only at this last use; the icon above took a copy of the pointer, so both pictures
    // share one sprite.
    if (auto* unKnowIcon = _unKnowIcon.Get()) unKnowIcon->sprite = std::move(sprite);
    SetDefaultView();
}

void CollectionCardView::SetDefaultView() {
    Show(_icon, false);
    Show(_unKnowIcon, false);
}

// Adds its picture without hiding the other, so a card that shows the unknown look needs
// SetDefaultView first.
void CollectionCardView::SetOpenedView() {
    Show(_icon, true);
}

// Like SetOpenedView, it leaves the other picture as it was.
void CollectionCardView::SetUnKnowView() {
    Show(_unKnowIcon, true);
}

bool CollectionCardView::IsOpened() const {
    const auto* icon = _icon.Get();
    return icon && icon->gameObject().activeSelf();
}

bool CollectionCardView::IsUnknown() const {
    const auto* unKnowIcon = _unKnowIcon.Get();
    return unKnowIcon && unKnowIcon->gameObject().activeSelf();
}

void CollectionCardView::Show(const Engine::WeakRef<Engine::Image>& image, bool shown) {
    if (auto* live = image.Get()) live->gameObject().SetActive(shown);
}

}  // namespace Core::Windows::ItemsView
