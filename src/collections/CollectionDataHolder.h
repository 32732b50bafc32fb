#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/collections/CollectionConfigHolder.h"
#include "src/collections/CollectionSaveData.h"
#include "src/data/DataHolder.h"

namespace Engine {
class Sprite;
}

namespace Core::CollectionSystem {

// The player's collections: which are owned, which one is selected, and the picture of a unit value. Every player
// owns Default; ownership only grows.
class CollectionDataHolder : public Data::DataHolder<CollectionSaveData> {
public:
    CollectionDataHolder(std::shared_ptr<CollectionConfigHolder> collectionConfigHolder,
                         std::shared_ptr<Data::ILocalDataProvider> localDataProvider,
                         std::shared_ptr<Data::RegistryHolder> registryHolder, std::string folder = {});

    // Gives a record without Default the Default collection, selected, with its first card open.
    void TryAddDefaultCollection();
    // Owns one more collection; one already owned is logged and left alone. The selection stays.
    void AddCollection(CollectionType type, int lasOpenedValueCard);
    // Raises the opened value of an owned collection; it never goes down.
    void OpenCard(CollectionType type, int openedValueCard);
    // Replaces the saved item of the same guid; no such item: nothing.
    void SaveCollectionItem(const CollectionItemSaveData& item);

    std::vector<CollectionType> GetAvailableCollectionsType();
    bool HasCollection(CollectionType type);
    // 2 for a collection that is not owned.
    int LastOpenedValueByCollectionType(CollectionType type);
    void SetSelectCollection(CollectionType type);

    const CollectionConfig& GetCurrentCollectionConfig() const { return *_currentCollectionConfig; }
    // The picture of a unit value in a collection; values of 0 and below always come from SpecialMechanic. None when
    // the collection has no card of that value.
    std::shared_ptr<Engine::Sprite> GetViewByScore(CollectionType type, int score) const;
    const CollectionConfig& GetCollectionConfigByGuid(const std::string& guid) const;
    const CollectionConfig& GetCollectionConfigByType(CollectionType type) const;
    const CollectionConfig& GetDefaultCollectionConfig() const {
        return GetCollectionConfigByType(CollectionType::Default);
    }
    static CollectionItemSaveData CreateCollectionItemSaveData(std::string guid, CollectionType type,
                                                               int lasOpenedValueCard);
    const std::vector<CollectionConfig>& GetAllCollectionsConfig() const { return _collectionConfigHolder->configs; }

protected:
    CollectionSaveData CreateDefault() override;
    // A record naming a collection that no asset has cannot be used.
    std::string Damage(const CollectionSaveData& record) override;

private:
    const CollectionItemSaveData* FirstOfType(CollectionType type);

    std::shared_ptr<CollectionConfigHolder> _collectionConfigHolder;
    const CollectionConfig* _currentCollectionConfig = nullptr;
};

}  // namespace Core::CollectionSystem
