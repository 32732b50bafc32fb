/*
 * Shows a multiplier in a localized label, and places and fades it.
 */
#include "src/board/ComboTextView.h"

#include <string>

#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/frame/LocalizedText.h"

namespace Core::Game {

void ComboTextView::SetMult(int mult) {
    if (auto* text = multText.Get()) LocalizedText::Show(text->gameObject(), TextKey, std::to_string(mult));
}

void ComboTextView::SetPosition(Engine::Vector2 position) {
    // With any other kind of transform the cast gives null and the view stays put.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&MyTransform())) rect->SetAnchoredPosition(position);
}

float ComboTextView::Alpha() const {
    // A label that is gone reads as fully transparent.
    return multText ? multText->color.a : 0.0f;
}

void ComboTextView::SetAlpha(float alpha) {
    if (multText) multText->color.a = alpha;
}

}  // namespace Core::Game
