#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/tasks/Task.h"
#include "src/frame/BaseWindow.h"

namespace Engine {
class Text;
}
namespace Core {
class SceneProvider;
}
namespace Core::Audio {
class AudioSystem;
}

namespace Core::Game {
class TotalScoreHolder;
}

namespace Core::Game::UI {

// The result of a classic game: the final score, a new game or the way back to the menu.
class CompleteWindow final : public WindowSystem::BaseWindow {
public:
    void Constructor(TotalScoreHolder& totalScoreHolder, SceneProvider& sceneProvider, Audio::AudioSystem& audioSystem);
    void Inject(Engine::DiContainer& container) override;

    void Show(const WindowSystem::OpenData& openData) override;
    void ToMenu();
    void RestartLevel();
    Engine::Task<void> AnimScore();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::WeakRef<Engine::Text> _scoreValue;
    TotalScoreHolder* _totalScoreHolder = nullptr;  // services of the window's own scene, which outlive it
    SceneProvider* _sceneProvider = nullptr;
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Core::Game::UI
