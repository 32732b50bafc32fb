#include "src/composition/ProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/board/GameSettingHolder.h"
#include "src/composition/DataHolderProjectInstaller.h"
#include "src/data/DataSystemInstaller.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/ConfigHolder.h"
#include "src/frame/HapticVibrationSystem.h"
#include "src/frame/SceneProvider.h"

namespace DI {

void ProjectInstaller::Install(Engine::DiContainer& container) {
    container.Bind<Core::SceneProvider>().AsSingle();
    container.Bind<Core::ApplicationSettingManager>().AsSingle();
    BindServices(container);
    container.Install<Core::Data::DataSystemInstaller>();
    container.Install<DataHolderProjectInstaller>();
    container.Bind<ConfigSystem::IConfigHolder, ConfigSystem::ConfigHolder>()
        .To<ConfigSystem::ConfigHolder>()
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Game::GameSettingHolder>().AsSingle();
}

void ProjectInstaller::BindServices(Engine::DiContainer& container) {
    container.Bind<Core::Vibration::IVibrationSystem, Core::Vibration::HapticVibrationSystem>()
        .To<Core::Vibration::HapticVibrationSystem>()
        .Construct<Core::ApplicationSettingManager&>()
        .AsSingle();
}

}  // namespace DI
