/*
 * Checks the authored shop configuration and the refusal of broken ones. The first test loads the
 * real file, counts the goods of each tab and looks for the matching view on every item's
 * template. The second parses small texts, each with one wrong or absent entry, and expects an
 * error that names the file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/meta/ShopConfig.h"
#include "src/meta/ShopItemView.h"

namespace Core::Shop {
namespace {

using CollectionSystem::CollectionType;

// The caller names View, and Config follows from the list. A failed ASSERT leaves only this
// helper, so the calling test goes on to the next tab.
template <typename View, typename Config>
void ExpectViews(const std::vector<Config>& items) {
    for (const Config& item : items) {
        ASSERT_NE(item.itemViewTemplate, nullptr) << item.headerKey;
        EXPECT_NE(item.itemViewTemplate->Prototype().template GetComponent<View>(), nullptr) << item.headerKey;
    }
}

TEST(ShopConfig, TheAuthoredShopSellsEveryBoosterAndTheCollectionsThatCanBeBoughtEachThroughItsOwnView) {
    const ShopConfig config = ShopConfig::Load();
    EXPECT_EQ(config.boostersShopData.size(), 5U);
    EXPECT_EQ(config.collectionShopData.size(), 4U);
    ASSERT_EQ(config.noAdsShopData.size(), 1U);
    for (const auto& item : config.collectionShopData) EXPECT_NE(item.collectionType, CollectionType::Default);
    ExpectViews<ShopCollectionItemView>(config.collectionShopData);
    ExpectViews<ShopBoosterItemView>(config.boostersShopData);
    ExpectViews<ShopNoAdItemView>(config.noAdsShopData);
}

TEST(ShopConfig, ABrokenShopConfigFailsNamingTheFile) {
    // In order: an unknown booster, a negative price, an absent picture, an unknown collection, no
    // view template, and a template file that does not exist.
    const char* cases[] = {
        R"({"boostersShopData":[{"headerKey":"A","icon":"sprites/ui/Icon/Gem.png","itemViewTemplate":"Shop/ShopItem",
            "boosterType":"Jet"}]})",
        R"({"noAdsShopData":[{"headerKey":"A","icon":"sprites/ui/Icon/Gem.png","itemViewTemplate":"Shop/ShopItem",
            "gemPrice":-5}]})",
        R"({"noAdsShopData":[{"headerKey":"A","icon":"sprites/ui/Icon/Nothing.png","itemViewTemplate":"Shop/ShopItem"}]})",
        R"({"collectionShopData":[{"headerKey":"A","icon":"sprites/ui/Icon/Gem.png","itemViewTemplate":"Shop/ShopItem",
            "collectionType":"Mars"}]})",
        R"({"noAdsShopData":[{"headerKey":"A","icon":"sprites/ui/Icon/Gem.png"}]})",
        R"({"noAdsShopData":[{"headerKey":"A","icon":"sprites/ui/Icon/Gem.png","itemViewTemplate":"Shop/Nothing"}]})",
    };
    // Loads real item templates, adding the ".json" that the entries leave out, so "Shop/ShopItem"
    // can be found and just the last case fails on its file.
    const ShopConfig::TemplateLoader load = [](const std::string& file, ShopTab tab) {
        return ShopItemView::LoadTemplate(file + ".json", tab);
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            // The texts are all valid JSON, so the error has to come from reading the
            // configuration and not from the parser. "Shop.json" is only the name to report, as
            // the content is passed in directly.
            ShopConfig::FromJson(nlohmann::ordered_json::parse(text), "Shop.json", load);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("Shop.json"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Core::Shop
