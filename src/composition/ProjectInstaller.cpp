#include "src/composition/ProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/platform/CurlWebRequestClient.h"
#include "engine/services/analytics/GameAnalytics.h"
#include "src/ads/AdsInstaller.h"
#include "src/analytics/WindowAnalytics.h"
#include "src/board/GameSettingHolder.h"
#include "src/composition/DataHolderProjectInstaller.h"
#include "src/data/DataSystemInstaller.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioClipCache.h"
#include "src/frame/ConfigHolder.h"
#include "src/frame/HapticVibrationSystem.h"
#include "src/frame/InternetCheckerController.h"
#include "src/frame/InternetCheckerSettings.h"
#include "src/frame/SceneProvider.h"
#include "src/frame/TimeManager.h"
#include "src/frame/WindowEvents.h"
#include "src/modes/MissionLaunchCount.h"

namespace DI {

using GameScripts::InternetChecker::InternetCheckerController;
using GameScripts::InternetChecker::InternetCheckerSettings;

void ProjectInstaller::Install(Engine::DiContainer& container) {
    container.Bind<Core::SceneProvider>().AsSingle();
    container.Bind<Core::TimeManager>().AsSingle();
    container.Bind<Core::ApplicationSettingManager>().AsSingle();
    BindServices(container);
    container.Install<Core::Data::DataSystemInstaller>();
    container.Install<DataHolderProjectInstaller>();
    container.Bind<ConfigSystem::IConfigHolder, ConfigSystem::ConfigHolder>()
        .To<ConfigSystem::ConfigHolder>()
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Game::GameSettingHolder>().AsSingle();
    // Before the container is built, so the first event of any eager object is kept.
    Engine::Analytics::GameAnalytics::Initialize();
    // Not rows of their own in the design: every scene's windows report through them to the analytics.
    container.Bind<Core::WindowSystem::WindowEvents>().AsSingle();
    container.Bind<Analytics::WindowAnalytics>().Construct<Core::WindowSystem::WindowEvents&>().AsSingle().NonLazy();
    container.Install<Modules::Ads::DI::AdsInstaller>();
    // Not a row of its own in the design: the scenes' sounds read through it, so each file is read once per run.
    container.Bind<Core::Audio::AudioClipCache>().AsSingle();
}

void ProjectInstaller::BindServices(Engine::DiContainer& container) {
    container.Bind<Core::Vibration::IVibrationSystem, Core::Vibration::HapticVibrationSystem>()
        .To<Core::Vibration::HapticVibrationSystem>()
        .Construct<Core::ApplicationSettingManager&>()
        .AsSingle();
    // Probing starts when the checker is made, so it is made with the project.
    container.Bind<InternetCheckerController>()
        .FromMethod([](Engine::DiContainer&) {
            return std::make_shared<InternetCheckerController>(std::make_shared<Engine::CurlWebRequestClient>(),
                                                               InternetCheckerSettings::Load().pingURL);
        })
        .AsSingle()
        .NonLazy();
    // The mission starts of this run, counted across scene loads for the interstitial rule.
    container.Bind<Core::Game::Mission::MissionLaunchCount>().AsSingle();
}

}  // namespace DI
