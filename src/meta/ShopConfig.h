#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/board/BoosterType.h"
#include "src/collections/CollectionType.h"

namespace Core::Shop {

enum class ShopTab : int { None = 0, Collection = 1, Gems = 2, Boosters = 3, NoAds = 4 };

struct ShopItemConfig {
    std::string headerKey;
    std::string icon;
    // Shown as "x" and the number when above 0.
    int amount = 0;
    int gemPrice = 0;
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

    // An unknown type, a negative price or a missing title or icon throws, naming `file`.
    static ShopConfig FromJson(const nlohmann::ordered_json& json, const std::string& file);
    static ShopConfig Load(const std::string& relativePath = "ShopConfig.json");
};

}  // namespace Core::Shop
