#pragma once

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}
namespace Core::Audio {
class AudioSystem;
}
namespace Core::WindowSystem {
class WindowScenario;
}

namespace Core::Game::UI {

// The bar above the classic board. For now it holds the settings button, which opens the settings with their
// back-to-menu button.
class GameUpPanel final : public Engine::Component {
public:
    void SetEditorFields(Engine::Button* settingButton);
    void Constructor(WindowSystem::WindowScenario& windowScenario, Audio::AudioSystem& audioSystem);
    void Inject(Engine::DiContainer& container) override;

    void ShowSettingWindow();

private:
    Engine::WeakRef<Engine::Button> _settingButton;
    WindowSystem::WindowScenario* _windowScenario = nullptr;  // a service of the game scene, which outlives the panel
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    Engine::ScopedSubscription _onSetting;
};

}  // namespace Core::Game::UI
