#include "src/composition/MissionGameInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/board/GameLoader.h"
#include "src/board/GameSettingHolder.h"
#include "src/composition/ClassicGameInstaller.h"
#include "src/frame/SceneProvider.h"

namespace DI {

using namespace Core::Game;

// No saved board and no classic end here: a mission plays without either.
void MissionGameInstaller::Install(Engine::DiContainer& container) {
    container.Bind<GameLoader>().Construct<Core::SceneProvider&, GameSettingHolder&>().AsSingle();
    ClassicGameInstaller::BindInput(container);
    ClassicGameInstaller::BindBanner(container, _bannerHolderView);
}

}  // namespace DI
