#pragma once

#include <functional>
#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace ConfigSystem {
class IConfigHolder;
}

namespace Core {

class SceneProvider;
namespace Game {
class GameLoader;
class GameSetting;
}  // namespace Game

// The first scene's gate: once the platform's online services are up and the configuration is read, the game moves
// on from the first scene.
class InitSceneLoader : public Engine::IInitializable {
public:
    // Brings up the platform's online services; the default has nothing to bring up on this platform.
    using ServicesInitialization = std::function<Engine::Task<void>()>;

    // Until the menu exists, start-up opens the classic board with its setting through the game loader.
    InitSceneLoader(SceneProvider& sceneProvider, ConfigSystem::IConfigHolder& configHolder,
                    Game::GameLoader& gameLoader, std::shared_ptr<const Game::GameSetting> classicSetting,
                    ServicesInitialization initializeServices = {});
    InitSceneLoader(const InitSceneLoader&) = delete;
    InitSceneLoader& operator=(const InitSceneLoader&) = delete;
    ~InitSceneLoader() override;

    // Starts the start-up sequence and returns at once.
    void Initialize() override;

private:
    Engine::Task<void> LoadSequence();
    // The one place that names the scene after start-up.
    void LoadNextScene();

    SceneProvider& _sceneProvider;
    ConfigSystem::IConfigHolder& _configHolder;
    Game::GameLoader& _gameLoader;
    std::shared_ptr<const Game::GameSetting> _classicSetting;
    ServicesInitialization _initializeServices;
    // Ends a wait still pending when the first scene goes.
    Engine::CancellationTokenSource _lifetime;
};

}  // namespace Core
