#pragma once

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Core::Audio {
class AudioSystem;
}
namespace Core::WindowSystem {
class WindowScenario;
}
namespace Core::Game {
class GameEvents;
class TotalScoreHolder;
}  // namespace Core::Game

namespace Core::Game::UI {

// The bar above the classic board: the running score and the settings button, which opens the settings with their
// back-to-menu button.
class GameUpPanel final : public Engine::Component {
public:
    void SetEditorFields(Engine::Button* settingButton, Engine::Text* score);
    void Constructor(TotalScoreHolder& totalScoreHolder, WindowSystem::WindowScenario& windowScenario,
                     Audio::AudioSystem& audioSystem, GameEvents& gameEvents);
    void Inject(Engine::DiContainer& container) override;

    void UpdateScore();
    void ShowSettingWindow();

protected:
    // The score stops following once the panel is disabled, and does not take up again.
    void OnDisable() override;

private:
    Engine::WeakRef<Engine::Button> _settingButton;
    Engine::WeakRef<Engine::Text> _score;
    TotalScoreHolder* _totalScoreHolder = nullptr;  // services of the game scene, which outlive the panel
    WindowSystem::WindowScenario* _windowScenario = nullptr;
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    Engine::ScopedSubscription _onSetting;
    Engine::ScopedSubscription _onScore;
};

}  // namespace Core::Game::UI
