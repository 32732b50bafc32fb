/*
 * Writes the translation of a stored key into the label on its object; enabling, a language change
 * and a new key all end in the same refresh.
 */
#include "src/frame/LocalizedText.h"

#include "engine/platform/Localization.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"

namespace Core {

void LocalizedText::SetKey(std::string key) {
    _key = std::move(key);
    // While disabled only the key is stored; OnEnable refreshes with it later.
    if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::OnEnable() {
    Refresh();
    _languageChanged = Engine::ScopedSubscription(Engine::Localization::OnLocalizationChanged(), [this] { Refresh(); });
}

void LocalizedText::OnDisable() {
    _languageChanged.Reset();
}

void LocalizedText::Refresh() {
    if (auto* label = GetComponent<Engine::Text>()) label->text = Engine::Localization::GetTranslationText(_key);
}

}  // namespace Core
