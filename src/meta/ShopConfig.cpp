/*
 * Turns the authored JSON into the three typed lists of goods, keeping the file's order. Load
 * reads and parses the text, then passes FromJson a loader that remembers the templates already
 * made; FromJson walks the lists, and ReadBase fills the fields that all goods share. Nothing is
 * skipped or repaired: the first broken item throws through Fail, so a caller gets a whole config
 * or none.
 */
#include "src/meta/ShopConfig.h"

#include <map>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"
#include "engine/core/JsonUtility.h"
#include "engine/platform/Resources.h"
#include "src/meta/ShopItemView.h"

namespace Core::Shop {
namespace {

using Json = nlohmann::ordered_json;

// Being noreturn, it can end a function that returns a value, as in CollectionFromName.
[[noreturn]] void Fail(const std::string& file, const std::string& what) {
    throw std::runtime_error("The shop config " + file + " is broken: " + what);
}

std::string TextField(const Json& item, const char* key, const std::string& file) {
    // The contains test must come first: operator[] on a const Json is undefined for a key that is
    // not there.
    if (!item.contains(key) || !item[key].is_string() || item[key].get<std::string>().empty())
        Fail(file, std::string("an item has no \"") + key + "\"");
    return item[key].get<std::string>();
}

// A count or a price: never negative, and far from where a sum of them could overflow.
int IntField(const Json& item, const char* key, const std::string& file) {
    try {
        return Engine::AuthoredJson::WholeNumber(item, key, 0, 0, 1'000'000'000);
    } catch (const Engine::AuthoredJson::Error& error) {
        Fail(file, error.what());
    }
}

void ReadBase(const Json& item, ShopItemConfig& config, const std::string& file, ShopTab tab,
              const ShopConfig::TemplateLoader& loadTemplate) {
    if (!item.is_object()) Fail(file, "an item is not an object");
    config.headerKey = TextField(item, "headerKey", file);
    config.icon = TextField(item, "icon", file);
    if (!Engine::Resources::Find(config.icon)) Fail(file, "the icon " + config.icon + " is not there");
    config.amount = IntField(item, "amount", file);
    config.gemPrice = IntField(item, "gemPrice", file);
    const std::string view = TextField(item, "itemViewTemplate", file);
    try {
        config.itemViewTemplate = loadTemplate(view, tab);
    } catch (const std::exception& error) {
        Fail(file, "the item template " + view + ": " + error.what());
    }
    // Tested outside the try, since a Fail thrown inside would be caught there and wrapped in a
    // second message.
    if (!config.itemViewTemplate) Fail(file, "the item template " + view + " is not there");
}

const Json& List(const Json& json, const char* key, const std::string& file) {
    // Static because the function returns a reference. A list left out counts as empty, while one
    // written as null fails.
    static const Json empty = Json::array();
    if (!json.contains(key)) return empty;
    if (!json[key].is_array()) Fail(file, std::string("\"") + key + "\" must be a list");
    return json[key];
}

CollectionSystem::CollectionType CollectionFromName(const std::string& name, const std::string& file) {
    using CollectionSystem::CollectionType;
    // A new collection type must be added here before the config can name it. None is left out, so
    // no name yields it.
    for (const CollectionType type : {CollectionType::Default, CollectionType::London, CollectionType::SkyHouse,
                                      CollectionType::Holland, CollectionType::NewYork90})
        if (CollectionSystem::CollectionTypeName(type) == name) return type;
    Fail(file, "unknown collection type \"" + name + "\"");
}

}  // namespace

ShopConfig ShopConfig::FromJson(const Json& json, const std::string& file, const TemplateLoader& loadTemplate) {
    if (!json.is_object()) Fail(file, "it is not an object");
    ShopConfig config;
    for (const Json& item : List(json, "collectionShopData", file)) {
        ShopCollectionConfig& entry = config.collectionShopData.emplace_back();
        ReadBase(item, entry, file, ShopTab::Collection, loadTemplate);
        entry.collectionType = CollectionFromName(TextField(item, "collectionType", file), file);
    }
    for (const Json& item : List(json, "boostersShopData", file)) {
        ShopBoosterConfig& entry = config.boostersShopData.emplace_back();
        ReadBase(item, entry, file, ShopTab::Boosters, loadTemplate);
        const std::string name = TextField(item, "boosterType", file);
        entry.boosterType = Game::BoosterTypeFromName(name);
        // None doubles as the answer for a name that is not known, so it cannot be sold.
        if (entry.boosterType == Game::BoosterType::None) Fail(file, "unknown booster type \"" + name + "\"");
    }
    for (const Json& item : List(json, "noAdsShopData", file))
        ReadBase(item, config.noAdsShopData.emplace_back(), file, ShopTab::NoAds, loadTemplate);
    return config;
}

ShopConfig ShopConfig::Load(const std::string& relativePath) {
    Json json;
    try {
        json = Engine::JsonUtility::Parse(Engine::Resources::LoadText(relativePath));
    } catch (const std::exception& error) {
        Fail(relativePath, error.what());
    }
    // Keyed by tab as well as name, since the tab decides the view class on the root: three
    // boosters sharing a view load it once, and a no-ads item naming the same view loads it again.
    std::map<std::pair<std::string, ShopTab>, std::shared_ptr<const Engine::Template>> made;
    // FromJson stays outside the try above, as its errors already name the file.
    return FromJson(json, relativePath, [&made](const std::string& view, ShopTab tab) {
        auto& found = made[{view, tab}];
        if (!found) found = ShopItemView::LoadTemplate(view + ".json", tab);
        return found;
    });
}

}  // namespace Core::Shop
