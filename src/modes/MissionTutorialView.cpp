/*
 * Wires the overlay template's button and text to the tutorial: Awake finds the parts and passes
 * clicks on as SkipEvent, and the setters change what the current step shows. The parts are held
 * weakly, so once one is gone its setter does nothing.
 */
#include "src/modes/MissionTutorialView.h"

#include <stdexcept>
#include <string>

#include "engine/render/Button.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/LocalizedText.h"

namespace Core::Game::Mission {

void MissionTutorialView::Awake() {
    View::Awake();
    Engine::GameObject& root = gameObject();
    _canvas = root.GetComponent<Engine::Canvas>();
    auto* skip = LayoutAsset::Element(root, "SkipButton").GetComponent<Engine::Button>();
    auto* description = LayoutAsset::Element(root, "Panel/Description").GetComponent<Engine::Text>();
    // Fails at creation when a component is absent, rather than later at the first step.
    if (!_canvas || !skip || !description) throw std::logic_error("The tutorial overlay's template is incomplete");
    _skipButton = skip;
    _description = description;
    _onSkip = skip->onClick.Subscribe([this] {
        if (SkipEvent.HasSubscribers()) SkipEvent.Raise();
    });
}

void MissionTutorialView::SetActiveSkipButton(bool active) {
    if (auto* button = _skipButton.Get()) button->gameObject().SetActive(active);
}

void MissionTutorialView::SetDescription(const std::string& key) {
    auto* description = _description.Get();
    if (!description) return;
    auto* localized = description->GetComponent<LocalizedText>();
    // The component is added at the first text and reused for later steps, which only change its
    // key.
    if (!localized) localized = &description->gameObject().AddComponent<LocalizedText>();
    localized->SetKey(key);
}

const std::string& MissionTutorialView::DescriptionKey() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    auto* description = _description.Get();
    auto* localized = description ? description->GetComponent<LocalizedText>() : nullptr;
    return localized ? localized->Key() : none;
}

bool MissionTutorialView::IsSkipButtonShown() const {
    auto* button = _skipButton.Get();
    return button && button->gameObject().activeSelf();
}

}  // namespace Core::Game::Mission
