#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class IWindowHandler;
namespace Engine {
class Button;
}
namespace Core::Audio {
class AudioSystem;
}
namespace Core::Game {
class GameLoader;
class GameSetting;
}  // namespace Core::Game

namespace Core::Menu {
class LoadFromMenuAnimation;
}

namespace Core::Menu::UI {

// The middle of the menu: play the classic game, open the missions list. Its creation starts the menu music.
class MenuCentralPanel final : public Engine::Component {
public:
    void SetEditorFields(Engine::Button* missionPanelButton, Engine::Button* playButton,
                         std::shared_ptr<const Game::GameSetting> gameSetting);
    void Constructor(Game::GameLoader& gameLoader, LoadFromMenuAnimation& loadFromMenuAnimation,
                     Audio::AudioSystem& audioSystem, IWindowHandler& windowHandler);
    void Inject(Engine::DiContainer& container) override;

    void OpenMissionPanel();
    // Starts the play sequence without waiting for it; the play button stays off from here until the scene goes.
    void Play();

private:
    Engine::Task<void> PlaySequence();

    Engine::WeakRef<Engine::Button> _missionPanelButton;
    Engine::WeakRef<Engine::Button> _playButton;
    std::shared_ptr<const Game::GameSetting> _gameSetting;
    // Services of the menu scene, which outlive its objects.
    Game::GameLoader* _gameLoader = nullptr;
    IWindowHandler* _windowHandler = nullptr;
    Engine::WeakRef<LoadFromMenuAnimation> _loadFromMenuAnimation;
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    Engine::ScopedSubscription _onMissionPanel;
    Engine::ScopedSubscription _onPlay;
};

}  // namespace Core::Menu::UI
