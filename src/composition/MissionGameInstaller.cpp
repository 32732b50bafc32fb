/*
 * Registers the mission scene's services in the container. The mission mode has its own static
 * method, while input and banner go through the classic scene's installer, so both scenes bind
 * those the same way. The mission controller draws everything together: its recipe resolves the
 * factories, the tutorial and the interstitial rule bound beside it. It also resolves
 * GameSettingHolder, GameEvents and AudioSystem, which BindMissionMode does not bind, so the
 * container must get them elsewhere.
 */
#include "src/composition/MissionGameInstaller.h"

#include <memory>

#include "engine/di/DiContainer.h"
#include "src/ads/AdvertisementDataHolder.h"
#include "src/ads/IAdsFacade.h"
#include "src/board/BoosterController.h"
#include "src/board/GameEvents.h"
#include "src/board/GameLoader.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameSwipeController.h"
#include "src/composition/ClassicGameInstaller.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/IWindowHandler.h"
#include "src/frame/SceneProvider.h"
#include "src/frame/ViewPool.h"
#include "src/meta/GemDataHolder.h"
#include "src/modes/LimitationMissionFactory.h"
#include "src/modes/MissionDataHolder.h"
#include "src/modes/MissionGameController.h"
#include "src/modes/MissionGameFactory.h"
#include "src/modes/MissionInterstitialShower.h"
#include "src/modes/MissionLaunchCount.h"
#include "src/modes/MissionPanelView.h"
#include "src/modes/MissionTutorialController.h"

namespace DI {

using namespace Core::Game;
using namespace Core::Game::Mission;

void MissionGameInstaller::Install(Engine::DiContainer& container) {
    BindMissionMode(container);
    container.Bind<GameLoader>().Construct<Core::SceneProvider&, GameSettingHolder&>().AsSingle();
    ClassicGameInstaller::BindInput(container);
    ClassicGameInstaller::BindBanner(container, _bannerHolderView);
}

// Needs nothing but the container, so it can be called without an installer or a banner view.
void MissionGameInstaller::BindMissionMode(Engine::DiContainer& container) {
    // One instance answers to both types, so whoever handles the disposables reaches the same
    // controller the game uses.
    container.Bind<Engine::IDisposable, MissionGameController>()
        .To<MissionGameController>()
        .FromMethod([](Engine::DiContainer& c) {
            // The factories and the tutorial are bound further down, which works because this runs
            // on resolving, not on binding. C++ leaves the evaluation order of these arguments
            // open, so no service may count on being created before another here.
            return std::make_shared<MissionGameController>(
                *c.Resolve<GameSettingHolder>(), *c.Resolve<MissionGameFactory::Factory>(),
                *c.Resolve<IWindowHandler>(), *c.Resolve<MissionDataHolder>(), *c.Resolve<MissionPanelView>(),
                *c.Resolve<GameEvents>(), *c.Resolve<Boosters::BoosterController>(), *c.Resolve<GameSwipeController>(),
                *c.Resolve<Core::Audio::AudioSystem>(), *c.Resolve<LimitationMissionFactory::Factory>(),
                *c.Resolve<MissionInterstitialShower>(), *c.Resolve<MissionTutorialController>(),
                *c.Resolve<Core::Gem::GemDataHolder>(), *c.Resolve<MissionLaunchCount>());
        })
        .AsSingle()
        .NonLazy();
    // The product is a unique_ptr, so whoever asks the factory for a mission game owns it.
    container.BindFactory<TaskType, std::unique_ptr<Interfaces::IMissionGame>>()
        .FromFactory<MissionGameFactory, Engine::DiContainer&>();
    container.BindFactory<LimitationType, std::unique_ptr<Interfaces::IMissionLimitation>>()
        .FromFactory<LimitationMissionFactory, Engine::DiContainer&>();
    container.Bind<MissionInterstitialShower>()
        .Construct<Ads::IAdsFacade&, Core::AdsSystem::AdvertisementDataHolder&>()
        .AsSingle()
        .NonLazy();
    // Not marked NonLazy, yet it is created along with the controller, whose recipe resolves it.
    container.Bind<MissionTutorialController>().Construct<Views::ViewPool&, GameSwipeController&>().AsSingle();
}

}  // namespace DI
