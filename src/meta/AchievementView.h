#pragma once

#include "engine/core/WeakRef.h"
#include "src/frame/View.h"
#include "src/meta/AchievementViewStatus.h"

namespace Engine {
class Button;
class Slider;
class Text;
}  // namespace Engine

namespace Core::Windows::AchievementsWindow {

// A row of an achievements list, pooled. No window lists achievements yet, so nothing makes it.
class AchievementView final : public Views::View {
public:
    struct EditorFields {
        Engine::Text* titleKey = nullptr;
        Engine::Text* gemAmount = nullptr;
        Engine::Slider* slider = nullptr;
        Engine::Text* percentText = nullptr;
        Engine::Button* claimButton = nullptr;
        Engine::Text* textButton = nullptr;
    };
    void SetEditorFields(const EditorFields& fields);

    void Init() {}
    // Throws std::out_of_range naming "status" for a value that is no status.
    void SetStatus(AchievementViewStatus status);

private:
    void SetClaim(bool interactable, float textAlpha);

    Engine::WeakRef<Engine::Text> _titleKey;
    Engine::WeakRef<Engine::Text> _gemAmount;
    Engine::WeakRef<Engine::Slider> _slider;
    Engine::WeakRef<Engine::Text> _percentText;
    Engine::WeakRef<Engine::Button> _claimButton;
    Engine::WeakRef<Engine::Text> _textButton;
};

}  // namespace Core::Windows::AchievementsWindow
