/*
 * Builds booster, collection and ad-free items over real holders, taps them, and checks what was
 * paid, what was received and which shop callbacks ran. A builder wires the callbacks, hands over
 * the holders and calls Init with a price; OnClick then changes the gem balance the tests read.
 * The callbacks only raise counters in the fixture, so no window or tab is needed. The last two
 * tests leave the items aside and check the authored shop config and broken JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/ads/AdvertisementDataHolder.h"
#include "src/board/BoosterDataHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/meta/GemDataHolder.h"
#include "src/meta/ShopConfig.h"
#include "src/meta/ShopItemView.h"
#include "tests/src/data/HolderFixture.h"

namespace Core::Shop {
namespace {

using CollectionSystem::CollectionType;
using Game::BoosterType;

// The project's holders over one save folder, and what the items asked of their shop.
class ShopTest : public SaveTest::HolderFixture {
protected:
    // The lambdas go in by position: click, gems tab, complete window. They capture the fixture,
    // not the item, so an item returned by value from a builder still counts here.
    template <typename Item>
    void Wire(Item& item) {
        item.Construct({[this] { ++clicks; }, [this] { ++gemsTabs; }, [this] { ++completeWindows; }});
    }

    ShopBoosterItemView Booster(int price) {
        ShopBoosterItemView item;
        Wire(item);
        item.Constructor(*boosters, *gems);
        ShopBoosterConfig config;
        config.gemPrice = price;
        config.boosterType = BoosterType::Increase;
        item.Init(config);
        return item;
    }

    ShopCollectionItemView Collection(CollectionType type, int price) {
        ShopCollectionItemView item;
        Wire(item);
        item.Constructor(*collections, *gems);
        ShopCollectionConfig config;
        config.gemPrice = price;
        config.collectionType = type;
        item.Init(config);
        return item;
    }

    ShopNoAdItemView NoAds(int price) {
        ShopNoAdItemView item;
        Wire(item);
        item.Constructor(*ads, *gems);
        ShopNoAdsConfig config;
        config.gemPrice = price;
        item.Init(config);
        return item;
    }

    // Balances in the tests start from the 110 gems of a fresh save: two boosters at 50 leave 10,
    // one at 30 leaves 80.
    std::unique_ptr<Gem::GemDataHolder> gems = Make<Gem::GemDataHolder>();
    std::unique_ptr<Game::Boosters::BoosterDataHolder> boosters = Make<Game::Boosters::BoosterDataHolder>();
    std::unique_ptr<AdsSystem::AdvertisementDataHolder> ads = Make<AdsSystem::AdvertisementDataHolder>();
    // The loader passed here returns null for every name, so no authored collection config is
    // read. The base fixture is built first, which makes _store and Registry() usable in these
    // initialisers.
    std::unique_ptr<CollectionSystem::CollectionDataHolder> collections =
        std::make_unique<CollectionSystem::CollectionDataHolder>(
            CollectionSystem::CollectionConfigHolder::Load("CollectionConfigHolder",
                                                           [](const std::string&) { return nullptr; }),
            _store.Provider, Registry());
    int clicks = 0;
    int gemsTabs = 0;
    int completeWindows = 0;
};

TEST_F(ShopTest, ABoosterIsBoughtOncePerTapUntilTheGemsRunShortThenTheGemsTabOpens) {
    const int stock = boosters->GetAmountBoosters(BoosterType::Increase);
    ShopBoosterItemView item = Booster(50);
    item.OnClick();
    item.OnClick();
    EXPECT_EQ(gems->AmountGems(), 10);
    EXPECT_EQ(boosters->GetAmountBoosters(BoosterType::Increase), stock + 2);
    EXPECT_EQ(completeWindows, 2);
    EXPECT_TRUE(item.Interactable());

    // This tap meets 10 gems against a price of 50. It still counts as a click, but opens the gems
    // tab instead of the complete window.
    item.OnClick();
    EXPECT_EQ(gems->AmountGems(), 10) << "a short balance spends nothing";
    EXPECT_EQ(boosters->GetAmountBoosters(BoosterType::Increase), stock + 2);
    EXPECT_EQ(gemsTabs, 1);
    EXPECT_EQ(completeWindows, 2);
    EXPECT_EQ(clicks, 3);
}

TEST_F(ShopTest, APaidBoosterAndItsPriceSurviveARestart) {
    const int stock = boosters->GetAmountBoosters(BoosterType::Increase);
    Booster(30).OnClick();
    Step();
    Step();
    Relaunch();
    // New holders are made because the fixture's own still have their values in memory; only a
    // fresh one shows what reached the save.
    EXPECT_EQ(Make<Gem::GemDataHolder>()->AmountGems(), 80);
    EXPECT_EQ(Make<Game::Boosters::BoosterDataHolder>()->GetAmountBoosters(BoosterType::Increase), stock + 1);
}

TEST_F(ShopTest, ACollectionIsOwnedOnceAndShowsAsBought) {
    ShopCollectionItemView item = Collection(CollectionType::London, 100);
    EXPECT_FALSE(item.Bought());
    item.OnClick();
    EXPECT_TRUE(collections->HasCollection(CollectionType::London));
    EXPECT_EQ(collections->LastOpenedValueByCollectionType(CollectionType::London), 2);
    EXPECT_EQ(gems->AmountGems(), 10);
    EXPECT_TRUE(item.Bought());
    EXPECT_FALSE(item.Interactable());
    item.OnClick();
    EXPECT_EQ(gems->AmountGems(), 10) << "a bought item takes no second payment";

    // This item never saw the first tap, so its bought state has to come from the ownership kept
    // by the collection holder.
    ShopCollectionItemView again = Collection(CollectionType::London, 100);
    EXPECT_TRUE(again.Bought()) << "an owned collection is bought from the moment its item is built";
}

TEST_F(ShopTest, ACollectionOrAdFreeDayTheBalanceCannotPayOrPricedZeroGivesNothing) {
    const struct {
        const char* name;
        int price;
        int gemsTabs;
    } cases[] = {{"too dear", 500, 1}, {"free", 0, 0}};
    // Both rounds share the holders, so the first must leave nothing behind. At 500 each of the
    // two items opens the gems tab, giving 2 * 1; at 0 a tap neither gives the goods nor opens the
    // tab, giving 2 * 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gemsTabs = 0;
        ShopCollectionItemView collection = Collection(CollectionType::Holland, c.price);
        collection.OnClick();
        ShopNoAdItemView noAds = NoAds(c.price);
        noAds.OnClick();
        EXPECT_FALSE(collections->HasCollection(CollectionType::Holland));
        EXPECT_FALSE(ads->IsDisableAds());
        EXPECT_EQ(gems->AmountGems(), 110);
        EXPECT_EQ(gemsTabs, 2 * c.gemsTabs);
        EXPECT_FALSE(collection.Interactable());
        EXPECT_FALSE(noAds.Interactable());
        EXPECT_EQ(completeWindows, 0);
    }
}

// The purchase disables the item without marking it as bought, unlike a collection, where both
// change.
TEST_F(ShopTest, AnAdFreeDayIsBoughtOncePerBuildOfTheTab) {
    ShopNoAdItemView item = NoAds(100);
    item.OnClick();
    EXPECT_TRUE(ads->IsDisableAds());
    EXPECT_EQ(gems->AmountGems(), 10);
    EXPECT_FALSE(item.Bought());
    EXPECT_FALSE(item.Interactable());
    EXPECT_EQ(completeWindows, 1);
}

TEST_F(ShopTest, TheAuthoredShopSellsEveryBoosterAndTheCollectionsThatCanBeBought) {
    const ShopConfig config = ShopConfig::Load();
    EXPECT_EQ(config.boostersShopData.size(), 5U);
    EXPECT_EQ(config.collectionShopData.size(), 4U);
    ASSERT_EQ(config.noAdsShopData.size(), 1U);
    for (const auto& item : config.collectionShopData) EXPECT_NE(item.collectionType, CollectionType::Default);
}

TEST_F(ShopTest, ABrokenShopConfigFailsNamingTheFile) {
    const char* cases[] = {
        R"({"boostersShopData":[{"headerKey":"A","icon":"sprites/ui/Icon/Gem.png","boosterType":"Jet"}]})",
        R"({"noAdsShopData":[{"headerKey":"A","icon":"sprites/ui/Icon/Gem.png","gemPrice":-5}]})",
        R"({"noAdsShopData":[{"headerKey":"A","icon":"sprites/ui/Icon/Nothing.png"}]})",
        R"({"collectionShopData":[{"headerKey":"A","icon":"sprites/ui/Icon/Gem.png","collectionType":"Mars"}]})",
    };
    // Only std::runtime_error is caught. The JSON library's own exceptions derive from
    // std::exception instead and would fail the test, so FromJson has to report a bad value as an
    // error that carries the file name.
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            ShopConfig::FromJson(nlohmann::ordered_json::parse(text), "Shop.json");
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("Shop.json"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Core::Shop
