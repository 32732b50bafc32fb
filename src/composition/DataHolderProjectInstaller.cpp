#include "src/composition/DataHolderProjectInstaller.h"

#include "src/ads/AdvertisementDataHolder.h"
#include "src/board/BoosterDataHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/meta/AchievementsDataHolder.h"
#include "src/meta/GemDataHolder.h"

namespace DI {
namespace {

using Core::CollectionSystem::CollectionConfigHolder;
using Core::CollectionSystem::CollectionDataHolder;
using Core::CollectionSystem::CollectionSaveData;

// A holder that takes more than the store and the registry, bound like the others: under its class and its
// record's holder, made and loaded when the container is built.
template <typename THolder, typename TData, typename Make>
void BindWithAssets(Engine::DiContainer& container, Make make) {
    container.Bind<THolder, Core::Data::DataHolder<TData>>()
        .template To<THolder>()
        .FromMethod([make](Engine::DiContainer& c) {
            std::shared_ptr<THolder> holder =
                make(c, c.Resolve<Core::Data::ILocalDataProvider>(), c.Resolve<Core::Data::RegistryHolder>());
            holder->EnsureLoaded();
            return holder;
        })
        .AsSingle()
        .NonLazy();
}

void BindAchievements(Engine::DiContainer& container) {
    using Core::Achievements::AchievementsDataHolder;
    // No achievement asset exists yet, so the holder is given an empty list.
    BindWithAssets<AchievementsDataHolder, Core::Achievements::AchievementsSaveData>(
        container, [](Engine::DiContainer&, auto store, auto registry) {
            return std::make_shared<AchievementsDataHolder>(std::move(store), std::move(registry));
        });
}

void BindCollections(Engine::DiContainer& container) {
    BindWithAssets<CollectionDataHolder, CollectionSaveData>(
        container, [](Engine::DiContainer& c, auto store, auto registry) {
            return std::make_shared<CollectionDataHolder>(c.Resolve<CollectionConfigHolder>(), std::move(store),
                                                          std::move(registry));
        });
}

}  // namespace

// The missions holder comes between the achievements and the boosters with its issue.
void DataHolderProjectInstaller::BindAll(Engine::DiContainer& container) {
    BindAchievements(container);
    Bind<Core::Game::Boosters::BoosterDataHolder, Core::Game::Boosters::BoosterListSaveData>(container);
    BindCollections(container);
    Bind<Core::Gem::GemDataHolder, Core::Gem::GemSaveData>(container);
    Bind<Core::AdsSystem::AdvertisementDataHolder, Core::AdsSystem::AdvertisementSaveData>(container);
}

}  // namespace DI
