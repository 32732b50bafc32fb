#include "src/composition/DataHolderProjectInstaller.h"

#include "src/ads/AdvertisementDataHolder.h"
#include "src/board/BoosterDataHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/meta/AchievementsDataHolder.h"
#include "src/meta/GemDataHolder.h"
#include "src/modes/MissionDataHolder.h"
#include "src/modes/MissionSettingsHolder.h"

namespace DI {
namespace {

// A holder that also takes an authored asset (the collections, the ordered mission list), bound by the asset
// installer; the binding is the same as Bind's: under its class and its record's holder, made and loaded when the
// container is built.
template <typename THolder, typename TData, typename TAsset>
void BindWithAsset(Engine::DiContainer& container) {
    container.Bind<THolder, Core::Data::DataHolder<TData>>()
        .template To<THolder>()
        .FromMethod([](Engine::DiContainer& c) {
            auto holder = std::make_shared<THolder>(c.Resolve<TAsset>(), c.Resolve<Core::Data::ILocalDataProvider>(),
                                                    c.Resolve<Core::Data::RegistryHolder>());
            holder->EnsureLoaded();
            return holder;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace

void DataHolderProjectInstaller::BindAll(Engine::DiContainer& container) {
    Bind<Core::Achievements::AchievementsDataHolder, Core::Achievements::AchievementsSaveData>(container);
    BindWithAsset<Core::Game::Mission::MissionDataHolder, Core::Game::Mission::MissionsProgressSaveData,
                  Core::Game::Mission::MissionSettingsHolder>(container);
    Bind<Core::Game::Boosters::BoosterDataHolder, Core::Game::Boosters::BoosterListSaveData>(container);
    BindWithAsset<Core::CollectionSystem::CollectionDataHolder, Core::CollectionSystem::CollectionSaveData,
                  Core::CollectionSystem::CollectionConfigHolder>(container);
    Bind<Core::Gem::GemDataHolder, Core::Gem::GemSaveData>(container);
    Bind<Core::AdsSystem::AdvertisementDataHolder, Core::AdsSystem::AdvertisementSaveData>(container);
}

}  // namespace DI
