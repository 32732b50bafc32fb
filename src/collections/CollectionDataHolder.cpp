/*
 * Keeps the player's record of owned and selected collections in step with the collection assets.
 * Construction loads the record, repairs a missing Default item and only then resolves the
 * selected guid to its asset; later selections update the record and the resolved asset together.
 * The repair and SaveCollectionItem put a new list into the record instead of editing the old one,
 * so a pointer into the list must not be kept across them. Asset and picture lookups do not read
 * the record, and the first match in asset order wins.
 */
#include "src/collections/CollectionDataHolder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "src/extensions/CommonExtension.h"

namespace Core::CollectionSystem {

using Items = std::vector<CollectionItemSaveData>;

namespace {
// Serves both as the opened value of a newly made Default item and as the answer for a collection
// that is not owned.
constexpr int FirstCardValue = 2;
}  // namespace

CollectionDataHolder::CollectionDataHolder(std::shared_ptr<CollectionConfigHolder> collectionConfigHolder,
                                           std::shared_ptr<Data::ILocalDataProvider> localDataProvider,
                                           std::shared_ptr<Data::RegistryHolder> registryHolder, std::string folder)
    : DataHolder(std::move(localDataProvider), std::move(registryHolder), std::move(folder)),
      _collectionConfigHolder(std::move(collectionConfigHolder)) {
    // Tests the member, not the parameter, which the initialiser above has already moved from.
    if (!_collectionConfigHolder) throw std::invalid_argument("CollectionDataHolder was given no collection assets");
    // The load runs in this body, where virtual calls reach the CreateDefault and Damage of this
    // class and the assets that Damage reads are set; from the base constructor neither would
    // hold.
    EnsureLoaded();
    TryAddDefaultCollection();
    // Must follow the repair, since a new record selects nothing until then. The pointer stays
    // valid because the holder's configs are const and this object shares ownership of the holder.
    _currentCollectionConfig = &GetCollectionConfigByGuid(Data().selectCollectionGuid);
}

// Starts with no collection and no selection; the constructor calls TryAddDefaultCollection after
// the load to fill in both.
CollectionSaveData CollectionDataHolder::CreateDefault() {
    return {{}, std::make_shared<Items>()};
}

// Every owned item must be a collection an asset has, under that asset's type, and the selected one must be owned:
// the collections window and the cards look the items up by type, and the board by the selection.
std::string CollectionDataHolder::Damage(const CollectionSaveData& record) {
    const auto& configs = _collectionConfigHolder->configs;
    const auto config = [&configs](const std::string& guid) -> const CollectionConfig* {
        const auto found =
            std::find_if(configs.begin(), configs.end(), [&guid](const auto& entry) { return entry.Guid == guid; });
        return found == configs.end() ? nullptr : &*found;
    };
    // The first Default item decides, just as in HasCollection, so this check and the start-up
    // repair agree on which records get mended.
    const CollectionItemSaveData* firstDefault = nullptr;
    bool selectedOwned = false;
    if (record.collectionItems) {
        for (const CollectionItemSaveData& item : *record.collectionItems) {
            if (!firstDefault && item.type == CollectionType::Default) firstDefault = &item;
            // An item without a guid is not compared with the assets and cannot count as the
            // selected one.
            if (item.guid.empty()) continue;
            const CollectionConfig* known = config(item.guid);
            // This and the type check also apply to a record that will be mended, because the
            // repair carries its other collections over unchanged.
            if (!known) return "no collection has the guid " + item.guid;
            if (known->Type != item.type)
                return "the collection " + item.guid + " is saved with the type " +
                       std::to_string(static_cast<int>(item.type));
            selectedOwned = selectedOwned || item.guid == record.selectCollectionGuid;
        }
    }
    // Without its Default item the record is mended at start-up, the selection included.
    const bool mended = !firstDefault || firstDefault->guid.empty();
    if (mended) return {};
    if (!config(record.selectCollectionGuid))
        return "the selected collection " + record.selectCollectionGuid + " does not exist";
    if (!selectedOwned) return "the selected collection " + record.selectCollectionGuid + " is not owned";
    return {};
}

// Points into the record's current list; null when there is no list or no item of the type. An
// item with an empty guid is still returned, which is why HasCollection tests the guid as well.
const CollectionItemSaveData* CollectionDataHolder::FirstOfType(CollectionType type) {
    const auto& items = Data().collectionItems;
    if (!items) return nullptr;
    const auto found =
        std::find_if(items->begin(), items->end(), [type](const auto& item) { return item.type == type; });
    return found == items->end() ? nullptr : &*found;
}

void CollectionDataHolder::TryAddDefaultCollection() {
    if (HasCollection(CollectionType::Default)) return;
    // Throws when no Default asset exists, before the record is touched.
    const CollectionConfig& config = GetCollectionConfigByType(CollectionType::Default);
    auto items = std::make_shared<Items>();
    items->push_back(CreateCollectionItemSaveData(config.Guid, config.Type, FirstCardValue));
    // A new player's record is empty. A record that lost its Default item still keeps the collections bought
    // before; only its broken Default entries are replaced.
    CollectionSaveData& record = Data();
    // A list holding a Default item without a guid and one bought collection becomes a new Default
    // item followed by that collection.
    if (record.collectionItems)
        for (const CollectionItemSaveData& item : *record.collectionItems)
            if (item.type != CollectionType::Default && !item.guid.empty()) items->push_back(item);
    record.selectCollectionGuid = config.Guid;
    record.collectionItems = std::move(items);
}

// The asset lookup throws for a type that no asset has, before the record changes. An owned
// collection is recognised by its guid and keeps its opened value even when the argument is
// higher; OpenCard is the way to raise it.
void CollectionDataHolder::AddCollection(CollectionType type, int lasOpenedValueCard) {
    const std::string guid = GetCollectionConfigByType(type).Guid;
    CollectionSaveData& record = Data();
    if (!record.collectionItems) record.collectionItems = std::make_shared<Items>();
    const auto& items = *record.collectionItems;
    if (std::any_of(items.begin(), items.end(), [&guid](const auto& item) { return item.guid == guid; })) {
        Engine::Log::Error("Has already same collection, guid: " + guid);
        return;
    }
    record.collectionItems = Modules::CommonExtensions::CommonExtension::Add(
        record.collectionItems,
        std::make_shared<Items>(1, CreateCollectionItemSaveData(guid, type, lasOpenedValueCard)));
}

void CollectionDataHolder::OpenCard(CollectionType type, int openedValueCard) {
    const CollectionItemSaveData* item = FirstOfType(type);
    // Opening a card needs an owned collection, so this throws where
    // LastOpenedValueByCollectionType would fall back to 2.
    if (!item || item->guid.empty())
        throw std::runtime_error("Not found collection item save data by type: " + CollectionTypeName(type));
    // With 8 saved, opening 4 or 8 changes nothing, while 16 is stored.
    if (item->lastOpenedValueCard >= openedValueCard) return;
    // Works on a copy: the list may be shared with earlier copies of the record, and
    // SaveCollectionItem replaces the list that the item pointer leads into.
    CollectionItemSaveData opened = *item;
    opened.lastOpenedValueCard = openedValueCard;
    SaveCollectionItem(opened);
}

void CollectionDataHolder::SaveCollectionItem(const CollectionItemSaveData& item) {
    CollectionSaveData& record = Data();
    if (!record.collectionItems) return;
    const auto& items = *record.collectionItems;
    const auto found = std::find_if(items.begin(), items.end(), [&item](const auto& i) { return i.guid == item.guid; });
    if (found == items.end()) return;
    // A fresh list: a copy of the record taken earlier keeps the values it had.
    auto changed = std::make_shared<Items>(items);
    (*changed)[static_cast<std::size_t>(found - items.begin())] = item;
    record.collectionItems = std::move(changed);
}

// Gives one entry per saved item in the record's order, and an empty result when the record has no
// list.
std::vector<CollectionType> CollectionDataHolder::GetAvailableCollectionsType() {
    std::vector<CollectionType> types;
    if (const auto& items = Data().collectionItems)
        for (const CollectionItemSaveData& item : *items) types.push_back(item.type);
    return types;
}

bool CollectionDataHolder::HasCollection(CollectionType type) {
    const CollectionItemSaveData* item = FirstOfType(type);
    return item && !item->guid.empty();
}

int CollectionDataHolder::LastOpenedValueByCollectionType(CollectionType type) {
    const CollectionItemSaveData* item = FirstOfType(type);
    return item && !item->guid.empty() ? item->lastOpenedValueCard : FirstCardValue;
}

void CollectionDataHolder::SetSelectCollection(CollectionType type) {
    // This check and the asset lookup can both throw, so they come before the two writes and a
    // failure leaves the old selection whole.
    if (!FirstOfType(type)) throw std::runtime_error("Not found collection by type: " + CollectionTypeName(type));
    const CollectionConfig& config = GetCollectionConfigByType(type);
    // GetCurrentCollectionConfig reads this pointer, while the constructor resolves the saved guid
    // at the next start, so the two must change together.
    _currentCollectionConfig = &config;
    Data().selectCollectionGuid = config.Guid;
}

std::shared_ptr<Engine::Sprite> CollectionDataHolder::GetViewByScore(CollectionType type, int score) const {
    // A score of 0 or -1 ignores the given type, while 8 is looked up in it. A type without an
    // asset throws; a missing card gives null.
    const CollectionConfig& config = GetCollectionConfigByType(score <= 0 ? CollectionType::SpecialMechanic : type);
    const auto found = std::find_if(config.Items.begin(), config.Items.end(),
                                    [score](const CollectionItemConfig& item) { return item.Score == score; });
    return found == config.Items.end() ? nullptr : _collectionConfigHolder->ViewOf(*found);
}

// The reference leads into the holder's const list, so it lasts as long as the holder does.
const CollectionConfig& CollectionDataHolder::GetCollectionConfigByGuid(const std::string& guid) const {
    const auto& configs = _collectionConfigHolder->configs;
    const auto found = std::find_if(configs.begin(), configs.end(), [&guid](const auto& c) { return c.Guid == guid; });
    if (found == configs.end()) throw std::runtime_error("Not found collection by guid: " + guid);
    return *found;
}

// When several assets share a type, the earliest in asset order is used, so reordering the assets
// can change which one a type stands for.
const CollectionConfig& CollectionDataHolder::GetCollectionConfigByType(CollectionType type) const {
    const auto& configs = _collectionConfigHolder->configs;
    const auto found = std::find_if(configs.begin(), configs.end(), [type](const auto& c) { return c.Type == type; });
    if (found == configs.end()) throw std::runtime_error("Not found collection by type: " + CollectionTypeName(type));
    return *found;
}

CollectionItemSaveData CollectionDataHolder::CreateCollectionItemSaveData(std::string guid, CollectionType type,
                                                                          int lasOpenedValueCard) {
    return {std::move(guid), type, lasOpenedValueCard};
}

}  // namespace Core::CollectionSystem
