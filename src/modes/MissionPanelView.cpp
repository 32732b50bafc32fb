#include "src/modes/MissionPanelView.h"

#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/frame/LocalizedText.h"

namespace Core::Game::Mission {

// "Mission 12" in English; the word follows the player's language, also when it changes during the mission.
void MissionPanelView::Init(int numberMission) {
    if (auto* text = numberMissionText.Get())
        LocalizedText::Show(text->gameObject(), TitleKey, " " + std::to_string(numberMission));
}

void MissionPanelView::Complete() {
    if (auto* fireWorks = fireWorksRoot.Get()) fireWorks->gameObject().SetActive(true);
}

// A row too long for the panel is shrunk to fit its width.
void MissionPanelView::Arrange() {
    const int count = root->childCount();
    const float wanted = iconSpacing * static_cast<float>(count);
    const float scale = wanted > root->sizeDelta.x && wanted > 0.0f ? root->sizeDelta.x / wanted : 1.0f;
    const float spacing = iconSpacing * scale;
    const float first = -0.5f * spacing * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        Engine::Transform& icon = root->GetChild(i);
        icon.SetLocalScale({scale, scale, 1.0f});
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&icon))
            rect->SetAnchoredPosition({first + spacing * static_cast<float>(i), 0.0f});
    }
}

}  // namespace Core::Game::Mission
