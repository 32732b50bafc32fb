/*
 * Keeps a score label in step with the running total and turns a button press into the settings
 * window. Inject resolves the four services and passes them to Constructor, which stores them and
 * makes both subscriptions. SetEditorFields has to come before that, because the button is looked
 * up only once, while subscribing.
 */
#include "src/modes/GameUpPanel.h"

#include <string>

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "engine/render/Text.h"
#include "src/board/GameEvents.h"
#include "src/board/TotalScoreHolder.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/WindowScenario.h"

namespace Core::Game::UI {

void GameUpPanel::SetEditorFields(Engine::Button* settingButton, Engine::Text* score) {
    _settingButton = settingButton;
    _score = score;
}

void GameUpPanel::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.ResolveLongLived<TotalScoreHolder>(),
                *container.ResolveLongLived<WindowSystem::WindowScenario>(),
                *container.ResolveLongLived<Audio::AudioSystem>(), *container.ResolveLongLived<GameEvents>());
}

void GameUpPanel::Constructor(TotalScoreHolder& totalScoreHolder, WindowSystem::WindowScenario& windowScenario,
                              Audio::AudioSystem& audioSystem, GameEvents& gameEvents) {
    _totalScoreHolder = &totalScoreHolder;
    _windowScenario = &windowScenario;
    _audioSystem = &audioSystem;
    _onScore = gameEvents.UpdateTotalScoreEvent.Subscribe([this] { UpdateScore(); });
    // Without a button at this moment the panel still follows the score, but the settings cannot
    // be opened from it.
    if (auto* button = _settingButton.Get()) _onSetting = button->onClick.Subscribe([this] { ShowSettingWindow(); });
}

void GameUpPanel::OnDisable() {
    // Only the score subscription is dropped; the button's stays in place.
    _onScore.Reset();
}

void GameUpPanel::UpdateScore() {
    if (auto* score = _score.Get()) score->text = std::to_string(_totalScoreHolder->TotalScore);
}

void GameUpPanel::ShowSettingWindow() {
    _windowScenario->ShowWindow(WindowSystem::WindowType::Setting, {true});
    // The sound is optional: with the audio system gone the window still opens, silently.
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::MenuClick);
}

}  // namespace Core::Game::UI
