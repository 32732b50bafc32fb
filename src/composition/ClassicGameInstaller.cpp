/*
 * Registers the services of the classic game scene: loader, input, saved board, game controller
 * and banner. Input and banner are static helpers so that another scene can reuse them without
 * this installer. The banner's factory resolves the orientation manager that BindInput registers,
 * so a scene using BindBanner needs that binding as well.
 */
#include "src/composition/ClassicGameInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/ads/AdvertisementDataHolder.h"
#include "src/ads/BannerSpawner.h"
#include "src/ads/IAdsFacade.h"
#include "src/board/DeviceOrientationDetect.h"
#include "src/board/DeviceOrientationManager.h"
#include "src/board/GameDataHolder.h"
#include "src/board/GameEvents.h"
#include "src/board/GameLoader.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameSwipeController.h"
#include "src/data/DataHolderInstaller.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/SceneProvider.h"
#include "src/frame/WindowScenario.h"
#include "src/modes/ClassicGameController.h"

namespace DI {

using namespace Core::Game;

void ClassicGameInstaller::Install(Engine::DiContainer& container) {
    container.Bind<GameLoader>().Construct<Core::SceneProvider&, GameSettingHolder&>().AsSingle();
    BindInput(container);
    // The board's holder is made on first use and takes the project's store and slot registry.
    Core::Data::DataHolderInstaller<ClassicGameInstaller>::BindLazy<GameDataHolder, GameData, IGameDataController>(
        container);
    // Bound as IDisposable and under its own type in one single binding, so disposal reaches the
    // same controller that other code resolves.
    container.Bind<Engine::IDisposable, ClassicGameController>()
        .To<ClassicGameController>()
        .Construct<GameEvents&, Core::WindowSystem::WindowScenario&, Core::Audio::AudioSystem&>()
        .AsSingle();
    BindBanner(container, _bannerHolderView);
}

void ClassicGameInstaller::BindInput(Engine::DiContainer& container) {
    // Listing ITickable beside the class lets the frame loop find the controller without knowing
    // its type. NonLazy matters because input has to work even if nothing else asks for this
    // object.
    container.Bind<Engine::ITickable, GameSwipeController>().To<GameSwipeController>().AsSingle().NonLazy();
    container.Bind<Engine::ITickable, Engine::IInitializable, DeviceOrientationDetect>()
        .To<DeviceOrientationDetect>()
        .AsSingle()
        .NonLazy();
    // Takes the detector bound just above; both are singles, so the manager works with the very
    // detector that is ticked.
    container.Bind<Engine::IInitializable, Engine::IDisposable, DeviceOrientationManager>()
        .To<DeviceOrientationManager>()
        .Construct<DeviceOrientationDetect&>()
        .AsSingle()
        .NonLazy();
}

// The ads facade, the advertisement data and the application settings are not bound here, so the
// container must be able to resolve them from elsewhere.
void ClassicGameInstaller::BindBanner(Engine::DiContainer& container,
                                      Core::AdsSystem::BannerHolderView& bannerHolderView) {
    using Core::AdsSystem::BannerSpawner;
    container.Bind<Engine::IInitializable, Engine::IDisposable, BannerSpawner>()
        .To<BannerSpawner>()
        .FromMethod([&bannerHolderView](Engine::DiContainer& c) {
            return std::make_shared<BannerSpawner>(
                bannerHolderView, *c.Resolve<Ads::IAdsFacade>(), *c.Resolve<DeviceOrientationManager>(),
                *c.Resolve<Core::AdsSystem::AdvertisementDataHolder>(), *c.Resolve<Core::ApplicationSettingManager>());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace DI
