/*
 * Writes a key's translation and its suffix into the Text on the same object: on enabling, on a
 * key change while active, and on each language change until disabled.
 */
#include "src/frame/LocalizedText.h"

#include "engine/platform/Localization.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"

namespace Core {

void LocalizedText::SetKey(std::string key, std::string suffix) {
    _key = std::move(key);
    _suffix = std::move(suffix);
    // While inactive only the key and suffix are stored; OnEnable writes them later.
    if (isActiveAndEnabled()) Refresh();
}

LocalizedText& LocalizedText::Show(Engine::GameObject& label, std::string key, std::string suffix) {
    auto* localized = label.GetComponent<LocalizedText>();
    if (!localized) localized = &label.AddComponent<LocalizedText>();
    localized->SetKey(std::move(key), std::move(suffix));
    return *localized;
}

void LocalizedText::OnEnable() {
    Refresh();
    _languageChanged = Engine::Localization::OnLocalizationChanged().Subscribe([this] { Refresh(); });
}

void LocalizedText::OnDisable() {
    _languageChanged.Reset();
}

void LocalizedText::Refresh() {
    // An object without a Text is left alone.
    if (auto* label = GetComponent<Engine::Text>())
        label->text = Engine::Localization::GetTranslationText(_key) + _suffix;
}

}  // namespace Core
