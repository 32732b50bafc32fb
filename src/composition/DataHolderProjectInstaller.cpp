#include "src/composition/DataHolderProjectInstaller.h"

#include "src/ads/AdvertisementDataHolder.h"
#include "src/board/BoosterDataHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/meta/GemDataHolder.h"

namespace DI {
namespace {

using Core::CollectionSystem::CollectionConfigHolder;
using Core::CollectionSystem::CollectionDataHolder;
using Core::CollectionSystem::CollectionSaveData;

// The collections holder also takes the collection assets, so it is bound here rather than through Bind; the
// binding is the same: under its class and its record's holder, made and loaded when the container is built.
void BindCollections(Engine::DiContainer& container) {
    container.Bind<CollectionDataHolder, Core::Data::DataHolder<CollectionSaveData>>()
        .To<CollectionDataHolder>()
        .FromMethod([](Engine::DiContainer& c) {
            auto holder = std::make_shared<CollectionDataHolder>(c.Resolve<CollectionConfigHolder>(),
                                                                 c.Resolve<Core::Data::ILocalDataProvider>(),
                                                                 c.Resolve<Core::Data::RegistryHolder>());
            holder->EnsureLoaded();
            return holder;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace

// The achievements and missions holders come before the boosters with their issues.
void DataHolderProjectInstaller::BindAll(Engine::DiContainer& container) {
    Bind<Core::Game::Boosters::BoosterDataHolder, Core::Game::Boosters::BoosterListSaveData>(container);
    BindCollections(container);
    Bind<Core::Gem::GemDataHolder, Core::Gem::GemSaveData>(container);
    Bind<Core::AdsSystem::AdvertisementDataHolder, Core::AdsSystem::AdvertisementSaveData>(container);
}

}  // namespace DI
