/*
 * Connects a settings button to the window scenario. Injection stores the scenario first and
 * subscribes the click second, so a click cannot reach ShowSettings before the pointer is set.
 */
#include "src/modes/MissionUpPanel.h"

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "src/frame/WindowScenario.h"

namespace Core::Game::UI {

void MissionUpPanel::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.ResolveLongLived<WindowSystem::WindowScenario>());
}

void MissionUpPanel::Constructor(WindowSystem::WindowScenario& windowScenario) {
    _windowScenario = &windowScenario;
    // With no button set, the panel stays unsubscribed and ShowSettings can still be called
    // directly.
    if (auto* button = settingButton.Get()) _onSetting = button->onClick.Subscribe([this] { ShowSettings(); });
}

// Unlike the classic bar's, this button plays no sound.
void MissionUpPanel::ShowSettings() {
    _windowScenario->ShowWindow(WindowSystem::WindowType::Setting, {true});
}

}  // namespace Core::Game::UI
