#include "src/composition/InitSceneLoader.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/tasks/WaitUntil.h"
#include "src/board/GameLoader.h"
#include "src/frame/IConfigHolder.h"
#include "src/frame/SceneProvider.h"

namespace Core {

InitSceneLoader::InitSceneLoader(SceneProvider& sceneProvider, ConfigSystem::IConfigHolder& configHolder,
                                 ServicesInitialization initializeServices)
    : _sceneProvider(sceneProvider), _configHolder(configHolder), _initializeServices(std::move(initializeServices)) {}

InitSceneLoader::~InitSceneLoader() {
    _lifetime.Cancel();
}

void InitSceneLoader::Initialize() {
    LoadSequence().Forget();
}

Engine::Task<void> InitSceneLoader::LoadSequence() {
    const Engine::CancellationToken token = _lifetime.Token();
    if (_initializeServices) {
        // The game needs none of the online services to be played, so a failed start is logged and start-up goes
        // on to the menu.
        try {
            co_await _initializeServices();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Services initialisation failed: ") + e.what());
        }
        if (token.IsCancellationRequested()) co_return;
    }
    // Only a configuration that is not ready costs a frame: a wait always gives control back until the next step.
    ConfigSystem::IConfigHolder& configHolder = _configHolder;
    bool configured = configHolder.IsInit();
    if (!configured)
        configured = co_await Engine::WaitUntilOrCancelled([&configHolder] { return configHolder.IsInit(); }, token);
    if (!configured) co_return;
    _sceneProvider.LoadMenuScene();
}

}  // namespace Core
