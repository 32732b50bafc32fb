#include "src/modes/MissionPanelView.h"

#include "engine/platform/Localization.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"

namespace Core::Game::Mission {

// "Mission 12" in English; the word follows the player's language.
void MissionPanelView::Init(int numberMission) {
    if (auto* text = numberMissionText.Get())
        text->text = Engine::Localization::GetTranslationText(TitleKey) + " " + std::to_string(numberMission);
}

void MissionPanelView::Complete() {
    if (auto* fireWorks = fireWorksRoot.Get()) fireWorks->gameObject().SetActive(true);
}

void MissionPanelView::Arrange() {
    const int count = root->childCount();
    const float first = -0.5f * iconSpacing * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&root->GetChild(i)))
            rect->SetAnchoredPosition({first + iconSpacing * static_cast<float>(i), 0.0f});
    }
}

}  // namespace Core::Game::Mission
