#include "src/composition/InitSceneInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/composition/InitSceneLoader.h"
#include "src/frame/ConfigHolder.h"
#include "src/frame/SceneProvider.h"

namespace DI {

void InitSceneInstaller::Install(Engine::DiContainer& container) {
    container.Bind<Engine::IInitializable, Core::InitSceneLoader>()
        .To<Core::InitSceneLoader>()
        .Construct<Core::SceneProvider&, ConfigSystem::IConfigHolder&>()
        .AsSingle()
        .NonLazy();
}

}  // namespace DI
