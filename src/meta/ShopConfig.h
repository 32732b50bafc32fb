#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/board/BoosterType.h"
#include "src/collections/CollectionType.h"
#include "src/frame/ShopTab.h"

namespace Engine {
class Template;
}

namespace Core::Shop {

struct ShopItemConfig {
    virtual ~ShopItemConfig() = default;

    std::string headerKey;
    std::string icon;
    // Shown as "x" and the number when above 0.
    int amount = 0;
    int gemPrice = 0;
    // Builds the item's view, with the view class that sells this kind of good on its root.
    std::shared_ptr<const Engine::Template> itemViewTemplate;
};

struct ShopBoosterConfig : ShopItemConfig {
    Game::BoosterType boosterType = Game::BoosterType::None;
};

struct ShopCollectionConfig : ShopItemConfig {
    CollectionSystem::CollectionType collectionType = CollectionSystem::CollectionType::None;
};

struct ShopNoAdsConfig : ShopItemConfig {};

// The goods of the shop's tabs, in the order shown, as authored in ShopConfig.json. The Gems tab sells nothing here.
struct ShopConfig {
    std::vector<ShopCollectionConfig> collectionShopData;
    std::vector<ShopBoosterConfig> boostersShopData;
    std::vector<ShopNoAdsConfig> noAdsShopData;

    // The item view template of a file (Shop/<name>) for the goods of a tab.
    using TemplateLoader = std::function<std::shared_ptr<const Engine::Template>(const std::string& file, ShopTab tab)>;

    // An unknown type, a negative price, a missing title, icon or item template throws, naming `file`.
    static ShopConfig FromJson(const nlohmann::ordered_json& json, const std::string& file,
                               const TemplateLoader& loadTemplate);
    // The config and its item templates, each template file read once.
    static ShopConfig Load(const std::string& relativePath = "ShopConfig.json");
};

}  // namespace Core::Shop
