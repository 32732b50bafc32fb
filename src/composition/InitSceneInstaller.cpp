/*
 * Registers the game loader and the scene's start-up loader with the container.
 */
#include "src/composition/InitSceneInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/board/GameLoader.h"
#include "src/board/GameSettingHolder.h"
#include "src/composition/InitSceneLoader.h"
#include "src/frame/ConfigHolder.h"
#include "src/frame/SceneProvider.h"

namespace DI {

void InitSceneInstaller::Install(Engine::DiContainer& container) {
    // The game loader stands here only until the menu scene, which binds it, exists.
    container.Bind<Core::Game::GameLoader>()
        .Construct<Core::SceneProvider&, Core::Game::GameSettingHolder&>()
        .AsSingle();
    // A single object answers both as the initialisable role and as its own class; NonLazy has it
    // made when the container is built, without waiting for a request.
    container.Bind<Engine::IInitializable, Core::InitSceneLoader>()
        .To<Core::InitSceneLoader>()
        .Construct<Core::SceneProvider&, ConfigSystem::IConfigHolder&, Core::Game::GameLoader&,
                   std::shared_ptr<const Core::Game::GameSetting>>()
        .WithArguments(_classicSetting)
        .AsSingle()
        .NonLazy();
}

}  // namespace DI
