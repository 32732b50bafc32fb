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
                                 Game::GameLoader& gameLoader, std::shared_ptr<const Game::GameSetting> classicSetting,
                                 ServicesInitialization initializeServices)
    : _sceneProvider(sceneProvider),
      _configHolder(configHolder),
      _gameLoader(gameLoader),
      _classicSetting(std::move(classicSetting)),
      _initializeServices(std::move(initializeServices)) {}

InitSceneLoader::~InitSceneLoader() {
    _lifetime.Cancel();
}

void InitSceneLoader::Initialize() {
    LoadSequence().Forget();
}

Engine::Task<void> InitSceneLoader::LoadSequence() {
    const Engine::CancellationToken token = _lifetime.Token();
    if (_initializeServices) {
        // A failed start of the services keeps the game on the first scene: without them nothing after it is sound.
        try {
            co_await _initializeServices();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Services initialisation failed: ") + e.what());
            co_return;
        }
        if (token.IsCancellationRequested()) co_return;
    }
    // Only a configuration that is not ready costs a frame: a wait always gives control back until the next step.
    ConfigSystem::IConfigHolder& configHolder = _configHolder;
    bool configured = configHolder.IsInit();
    if (!configured)
        configured = co_await Engine::WaitUntilOrCancelled([&configHolder] { return configHolder.IsInit(); }, token);
    if (!configured) co_return;
    LoadNextScene();
}

// There is no menu yet, so start-up opens the classic board; once the menu exists this is
// _sceneProvider.LoadMenuScene() and the game loader and the classic setting move to the menu.
void InitSceneLoader::LoadNextScene() {
    _gameLoader.LoadClassicGame(_classicSetting);
}

}  // namespace Core
