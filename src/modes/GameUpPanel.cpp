#include "src/modes/GameUpPanel.h"

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/WindowScenario.h"

namespace Core::Game::UI {

void GameUpPanel::SetEditorFields(Engine::Button* settingButton) {
    _settingButton = settingButton;
}

void GameUpPanel::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.ResolveLongLived<WindowSystem::WindowScenario>(),
                *container.ResolveLongLived<Audio::AudioSystem>());
}

void GameUpPanel::Constructor(WindowSystem::WindowScenario& windowScenario, Audio::AudioSystem& audioSystem) {
    _windowScenario = &windowScenario;
    _audioSystem = &audioSystem;
    if (auto* button = _settingButton.Get()) _onSetting = button->onClick.Subscribe([this] { ShowSettingWindow(); });
}

void GameUpPanel::ShowSettingWindow() {
    _windowScenario->ShowWindow(WindowSystem::WindowType::Setting, {true});
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::MenuClick);
}

}  // namespace Core::Game::UI
