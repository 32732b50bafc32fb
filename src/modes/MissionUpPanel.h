#pragma once

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}
namespace Core::WindowSystem {
class WindowScenario;
}

namespace Core::Game::UI {

// The bar above the mission board: its settings button opens the settings with their back-to-menu button.
class MissionUpPanel final : public Engine::Component {
public:
    // Set in the scene.
    Engine::WeakRef<Engine::Button> settingButton;

    void Constructor(WindowSystem::WindowScenario& windowScenario);
    void Inject(Engine::DiContainer& container) override;

    void ShowSettings();

private:
    WindowSystem::WindowScenario* _windowScenario = nullptr;  // a service of the scene, which outlives the panel
    Engine::ScopedSubscription _onSetting;
};

}  // namespace Core::Game::UI
