/*
 * Leads from the menu into the classic game or to the missions window. Constructor subscribes the
 * buttons given by SetEditorFields and starts the music. A tap on play runs a coroutine that locks
 * the button, waits for the exit animation and then hands the game setting to the loader.
 */
#include "src/meta/MenuCentralPanel.h"

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "src/board/GameLoader.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/IWindowHandler.h"
#include "src/meta/LoadFromMenuAnimation.h"

namespace Core::Menu::UI {

void MenuCentralPanel::SetEditorFields(Engine::Button* missionPanelButton, Engine::Button* playButton,
                                       std::shared_ptr<const Game::GameSetting> gameSetting) {
    _missionPanelButton = missionPanelButton;
    _playButton = playButton;
    _gameSetting = std::move(gameSetting);
}

void MenuCentralPanel::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.ResolveLongLived<Game::GameLoader>(), *container.ResolveLongLived<LoadFromMenuAnimation>(),
                *container.ResolveLongLived<Audio::AudioSystem>(), *container.ResolveLongLived<IWindowHandler>());
}

// Needs the buttons already set: those missing now get no handler.
void MenuCentralPanel::Constructor(Game::GameLoader& gameLoader, LoadFromMenuAnimation& loadFromMenuAnimation,
                                   Audio::AudioSystem& audioSystem, IWindowHandler& windowHandler) {
    _gameLoader = &gameLoader;
    _loadFromMenuAnimation = &loadFromMenuAnimation;
    _audioSystem = &audioSystem;
    _windowHandler = &windowHandler;
    if (auto* button = _missionPanelButton.Get())
        _onMissionPanel = button->onClick.Subscribe([this] { OpenMissionPanel(); });
    if (auto* button = _playButton.Get()) _onPlay = button->onClick.Subscribe([this] { Play(); });
    audioSystem.PlayMusic(Audio::Theme::ClassicGameBackgroundTheme);
}

void MenuCentralPanel::OpenMissionPanel() {
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::MenuClick);
    _windowHandler->ShowWindow(WindowSystem::WindowType::MissionPanelWindow, {});
}

void MenuCentralPanel::Play() {
    // Nobody awaits the task; the coroutine runs on by itself after this returns.
    PlaySequence().Forget();
}

Engine::Task<void> MenuCentralPanel::PlaySequence() {
    // A weak reference in the coroutine's own frame: it can still be tested after the wait, when
    // the panel itself may be destroyed.
    const Engine::WeakRef<MenuCentralPanel> self(this);
    // Switched off before the first wait, so a second tap can't start a second load.
    if (auto* button = _playButton.Get()) button->SetInteractable(false);
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::MenuClick);
    // Without a live animation object there is no wait, and the game loads at once.
    if (auto* animation = _loadFromMenuAnimation.Get()) co_await animation->StartAnim();
    // The scene may have been replaced while the panels left.
    if (!self) co_return;
    // Members may be touched again only after the test above.
    _gameLoader->LoadClassicGame(_gameSetting);
}

}  // namespace Core::Menu::UI
