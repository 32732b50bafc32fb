#pragma once

#include <functional>

#include "engine/di/IInitializable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace ConfigSystem {
class IConfigHolder;
}

namespace Core {

class SceneProvider;

// The first scene's gate: once the platform's online services are up and the configuration is read, the game moves
// on from the first scene.
class InitSceneLoader : public Engine::IInitializable {
public:
    // Brings up the platform's online services; the default has nothing to bring up on this platform.
    using ServicesInitialization = std::function<Engine::Task<void>()>;

    InitSceneLoader(SceneProvider& sceneProvider, ConfigSystem::IConfigHolder& configHolder,
                    ServicesInitialization initializeServices = {});
    InitSceneLoader(const InitSceneLoader&) = delete;
    InitSceneLoader& operator=(const InitSceneLoader&) = delete;
    ~InitSceneLoader() override;

    // Starts the start-up sequence and returns at once.
    void Initialize() override;

private:
    Engine::Task<void> LoadSequence();

    SceneProvider& _sceneProvider;
    ConfigSystem::IConfigHolder& _configHolder;
    ServicesInitialization _initializeServices;
    // Ends a wait still pending when the first scene goes.
    Engine::CancellationTokenSource _lifetime;
};

}  // namespace Core
