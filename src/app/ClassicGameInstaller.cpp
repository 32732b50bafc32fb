#include "src/app/ClassicGameInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/app/SceneProvider.h"
#include "src/data/DataHolderInstaller.h"
#include "src/game/board/GameDataHolder.h"
#include "src/game/board/GameLoader.h"
#include "src/game/board/GameSettingHolder.h"
#include "src/game/board/GameSwipeController.h"

namespace DI {

using namespace Core::Game;

void ClassicGameInstaller::Install(Engine::DiContainer& container) {
    container.Bind<GameLoader>().Construct<Core::SceneProvider&, GameSettingHolder&>().AsSingle();
    container.Bind<GameSwipeController>().AsSingle().NonLazy();
    // The board's holder is made on first use and takes the project's store and slot registry.
    Core::Data::DataHolderInstaller<ClassicGameInstaller>::BindLazy<GameDataHolder, GameData, IGameDataController>(
        container);
}

}  // namespace DI
