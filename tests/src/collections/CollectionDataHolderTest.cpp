/*
 * Checks which collections a player owns, which one is selected, how that record survives a
 * restart or damage, and what the collection assets contain. The fixture launches a
 * CollectionDataHolder on a store of the test's own, and a test may first leave a record there or
 * launch again to play the next start. Expected guids are taken from the loaded assets, not
 * written out here. The last two tests need no store and look at the assets and at new guids
 * alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "src/collections/CollectionDataHolder.h"
#include "tests/src/data/HolderFixture.h"

namespace Core::CollectionSystem {
namespace {

using Items = std::vector<CollectionItemSaveData>;

// The game's own collection assets, with pictures that only remember their path.
std::shared_ptr<CollectionConfigHolder> GameAssets() {
    // The second argument replaces the picture loader: a 1 x 1 texture carries the path as its
    // name, so a test can tell which picture was asked for without decoding an image.
    return CollectionConfigHolder::Load("CollectionConfigHolder", [](const std::string& path) {
        return Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(1, 1, path));
    });
}

class CollectionDataHolderTest : public SaveTest::HolderFixture {
protected:
    // The holder as the next start of the game makes it.
    std::unique_ptr<CollectionDataHolder> Launch() {
        // Relaunch goes first, so that the holder is built on the provider and registry in place
        // after it.
        Relaunch();
        return std::make_unique<CollectionDataHolder>(_assets, _store.Provider, Registry());
    }

    // A record as an earlier start of the game left it on disk.
    void Saved(CollectionSaveData record) {
        // Written through a plain DataHolder rather than a CollectionDataHolder, so the collection
        // rules do not stand in the way of a damaged record.
        auto plain = Make<Data::DataHolder<CollectionSaveData>>();
        plain->Data() = std::move(record);
    }

    std::string GuidOf(CollectionType type) const {
        for (const auto& config : _assets->configs)
            if (config.Type == type) return config.Guid;
        // A type without an asset gives an empty string here, not an error, so pass only types the
        // assets have.
        return {};
    }
    CollectionItemSaveData Owned(CollectionType type, int lastOpened) const { return {GuidOf(type), type, lastOpened}; }

    std::shared_ptr<CollectionConfigHolder> _assets = GameAssets();
};

TEST_F(CollectionDataHolderTest, AFirstStartOwnsAndSelectsDefaultWithItsFirstCardOpen) {
    {
        // The inner block ends the holder's life before the files are read and the next launch
        // begins.
        auto holder = Launch();
        EXPECT_EQ(holder->GetCurrentCollectionConfig().Type, CollectionType::Default);
        EXPECT_EQ(holder->Data().selectCollectionGuid, GuidOf(CollectionType::Default));
        EXPECT_EQ(*holder->Data().collectionItems, Items{Owned(CollectionType::Default, 2)});
        Step();
    }
    // Two slots are in use: the first file holds the record as loaded, the second the one that
    // gained Default. They are compared as text, so the names and order of the fields, and the
    // number 1 for Default, are part of what is checked.
    const std::string guid = GuidOf(CollectionType::Default);
    EXPECT_EQ(PlainText("/AppData/CollectionSaveData1.data"), R"({"selectCollectionGuid":"","collectionItems":[]})")
        << "the empty record is saved as it is loaded";
    EXPECT_EQ(PlainText("/AppData/CollectionSaveData2.data"), R"({"selectCollectionGuid":")" + guid +
                                                                  R"(","collectionItems":[{"guid":")" + guid +
                                                                  R"(","type":1,"lastOpenedValueCard":2}]})");
    EXPECT_EQ(Launch()->GetAvailableCollectionsType(), std::vector{CollectionType::Default});
}

TEST_F(CollectionDataHolderTest, ALoadedRecordThatOwnsDefaultIsLeftAsItWas) {
    // Default stands at 64 and London is selected, both unlike a first start, so a record that was
    // reset could not pass.
    const CollectionSaveData record{
        GuidOf(CollectionType::London),
        std::make_shared<Items>(Items{Owned(CollectionType::Default, 64), Owned(CollectionType::London, 2)})};
    Saved(record);
    auto holder = Launch();
    EXPECT_EQ(holder->Data(), record);
    EXPECT_EQ(holder->GetCurrentCollectionConfig().Type, CollectionType::London);
}

// A record can only lose Default by damage; the collections the player paid for stay.
TEST_F(CollectionDataHolderTest, ARecordWithoutDefaultGainsItAndKeepsItsOtherCollections) {
    // The first item has Default's type but not its guid, so it does not count as owning Default.
    // It gives way to a proper entry that starts at 2, its 8 is lost, and Holland keeps its 16.
    // The selection moves to Default although Holland is owned.
    Saved({GuidOf(CollectionType::Holland),
           std::make_shared<Items>(Items{{"", CollectionType::Default, 8}, Owned(CollectionType::Holland, 16)})});
    auto holder = Launch();
    EXPECT_EQ(*holder->Data().collectionItems,
              (Items{Owned(CollectionType::Default, 2), Owned(CollectionType::Holland, 16)}));
    EXPECT_EQ(holder->GetCurrentCollectionConfig().Type, CollectionType::Default);
}

// A record that decodes but cannot be played (a collection no asset has, a known collection under a type that is not
// its own, a selection that is not owned) is damaged: the older slot comes back, and the start goes on.
TEST_F(CollectionDataHolderTest, ASavedRecordThatCannotBePlayedFallsBackToTheOlderSlot) {
    const Items owned{Owned(CollectionType::Default, 2), Owned(CollectionType::Holland, 16)};
    // Holland's own guid under a type number of the caller's choice; the cast lets the record
    // carry numbers that are not Holland's.
    const auto holland = [this](int type) {
        return CollectionItemSaveData{GuidOf(CollectionType::Holland), static_cast<CollectionType>(type), 16};
    };
    // The text in why names the case in a failure and must also appear in the log, so it has to
    // match the wording of the message.
    const struct {
        const char* why;
        CollectionSaveData record;
    } cases[] = {
        {"does not exist", {"nope", std::make_shared<Items>(owned)}},
        {"type 99", {GuidOf(CollectionType::Default), std::make_shared<Items>(Items{owned[0], holland(99)})}},
        {"type -1", {GuidOf(CollectionType::Default), std::make_shared<Items>(Items{owned[0], holland(-1)})}},
        {"type 2147483647",
         {GuidOf(CollectionType::Default), std::make_shared<Items>(Items{owned[0], holland(2147483647)})}},
        {"is not owned", {GuidOf(CollectionType::London), std::make_shared<Items>(owned)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Emptying the folder before each case leaves exactly two records to choose from, with
        // none from the case before.
        std::filesystem::remove_all(_store.File("/AppData"));
        Relaunch();
        // The good record has to be saved first to become the older slot. It selects Holland at
        // 16, which a fresh start would never give, so falling back cannot be mistaken for
        // starting over.
        Saved({GuidOf(CollectionType::Holland), std::make_shared<Items>(owned)});
        Saved(c.record);
        // Cleared after both saves, so the messages counted below come from the launch.
        _log.Clear();
        std::unique_ptr<CollectionDataHolder> holder;
        ASSERT_NO_THROW(holder = Launch());
        EXPECT_EQ(holder->GetCurrentCollectionConfig().Type, CollectionType::Holland);
        EXPECT_EQ(*holder->Data().collectionItems, owned);
        EXPECT_GE(_log.Count(c.why), 1u);
    }
}

TEST_F(CollectionDataHolderTest, OpeningACardOnlyEverRaisesTheOpenedValue) {
    auto holder = Launch();
    // The cases run in order on one holder and build on each other: after 8, opening 4 or -1
    // leaves 8, and only 131072 raises it again.
    const struct {
        int opened;
        int expected;
    } cases[] = {{2, 2}, {8, 8}, {4, 8}, {-1, 8}, {131072, 131072}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        holder->OpenCard(CollectionType::Default, c.opened);
        EXPECT_EQ(holder->LastOpenedValueByCollectionType(CollectionType::Default), c.expected);
    }
}

TEST_F(CollectionDataHolderTest, CollectionsThatAreNotOwnedAreRefused) {
    auto holder = Launch();
    const CollectionSaveData before = holder->Data();
    EXPECT_FALSE(holder->HasCollection(CollectionType::London));
    // Asking for the value of a collection that is not owned gives 2, the starting value, while
    // opening a card of it throws.
    EXPECT_EQ(holder->LastOpenedValueByCollectionType(CollectionType::London), 2);
    // Caught by hand instead of with EXPECT_THROW, so that the message can be compared;
    // ADD_FAILURE is reached only if nothing was thrown.
    try {
        holder->OpenCard(CollectionType::London, 8);
        ADD_FAILURE() << "opened a card of a collection that is not owned";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not found collection item save data by type: London");
    }
    try {
        holder->SetSelectCollection(CollectionType::SkyHouse);
        ADD_FAILURE() << "selected a collection that is not owned";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not found collection by type: SkyHouse");
    }
    EXPECT_THROW(holder->AddCollection(static_cast<CollectionType>(42), 2), std::runtime_error) << "no asset";
    EXPECT_EQ(holder->Data(), before);
    EXPECT_EQ(holder->GetCurrentCollectionConfig().Type, CollectionType::Default);
}

TEST_F(CollectionDataHolderTest, ACollectionIsGainedOnceInOrderAndSelectedOnlyOnRequest) {
    auto holder = Launch();
    holder->AddCollection(CollectionType::London, 2);
    holder->AddCollection(CollectionType::NewYork90, 4);
    // Gaining London again is logged and otherwise ignored: it neither throws nor adds a second
    // entry.
    holder->AddCollection(CollectionType::London, 2);
    EXPECT_EQ(_log.Count("Has already same collection, guid: " + GuidOf(CollectionType::London)), 1u);
    EXPECT_EQ(holder->GetAvailableCollectionsType(),
              (std::vector{CollectionType::Default, CollectionType::London, CollectionType::NewYork90}));
    EXPECT_EQ(holder->LastOpenedValueByCollectionType(CollectionType::NewYork90), 4);
    EXPECT_EQ(holder->GetCurrentCollectionConfig().Type, CollectionType::Default);

    holder->SetSelectCollection(CollectionType::NewYork90);
    EXPECT_EQ(holder->GetCurrentCollectionConfig().Type, CollectionType::NewYork90);
    // The old holder goes before the next launch, so the new one can know the selection only from
    // the store.
    holder.reset();
    auto next = Launch();
    EXPECT_EQ(next->GetCurrentCollectionConfig().Type, CollectionType::NewYork90);
    EXPECT_TRUE(next->HasCollection(CollectionType::London));
}

TEST_F(CollectionDataHolderTest, UnitPicturesComeFromTheAskedCollectionOrTheSpecialUnits) {
    auto holder = Launch();
    // Scores 0, -1 and -2 come from the special units whatever type is asked, even None. Other
    // scores are looked up in the asked collection: 3 is no power of two, 262144 is one doubling
    // past the last value and -3 is below the last special unit, so these have no picture.
    const struct {
        CollectionType type;
        int score;
        const char* picture;  // null: no picture
    } cases[] = {
        {CollectionType::London, 64, "sprites/units/London/64.png"},
        {CollectionType::Default, 131072, "sprites/units/Default/131072.png"},
        {CollectionType::London, 0, "sprites/units/SpecialMechanic/0.png"},
        {CollectionType::London, -1, "sprites/units/SpecialMechanic/-1.png"},
        {CollectionType::None, -2, "sprites/units/SpecialMechanic/-2.png"},
        {CollectionType::London, 3, nullptr},
        {CollectionType::Holland, 262144, nullptr},
        {CollectionType::Default, -3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CollectionTypeName(c.type) + " " + std::to_string(c.score));
        const auto sprite = holder->GetViewByScore(c.type, c.score);
        if (!c.picture) {
            EXPECT_EQ(sprite, nullptr);
            continue;
        }
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->GetTexture().Name(), c.picture);
        EXPECT_EQ(holder->GetViewByScore(c.type, c.score), sprite) << "one picture shared by every view";
    }
    // With an ordinary score the type does matter: None throws here, though it was accepted with
    // -2 above.
    EXPECT_THROW(holder->GetViewByScore(CollectionType::None, 2), std::runtime_error) << "no asset of that type";
}

TEST(CollectionConfigHolder, TheGameHasOneAssetPerCollectionWithAPictureForEveryValue) {
    const auto assets = GameAssets();
    std::vector<CollectionType> types;
    std::vector<std::string> guids;
    for (const CollectionConfig& config : assets->configs) {
        SCOPED_TRACE(CollectionTypeName(config.Type));
        types.push_back(config.Type);
        EXPECT_EQ(config.Guid.size(), 36u);
        // Counted before the guid joins the list, so it is compared with the earlier ones and not
        // with itself.
        EXPECT_EQ(std::count(guids.begin(), guids.end(), config.Guid), 0);
        guids.push_back(config.Guid);
        EXPECT_FLOAT_EQ(config.offsetY, 0.5f) << "puts the building's footprint on its cell";
        const bool special = config.Type == CollectionType::SpecialMechanic;
        // An assertion, so that a list of the wrong length stops the test before its items are
        // compared.
        ASSERT_EQ(config.Items.size(), special ? 3u : 17u);
        for (std::size_t i = 0; i < config.Items.size(); ++i) {
            // Values double from 2: i = 0 gives 2 and i = 16 gives 131072, the 17th. The special
            // units run 0, -1, -2 instead.
            const int value = special ? -static_cast<int>(i) : 2 << i;
            EXPECT_EQ(config.Items[i].Score, value);
            EXPECT_EQ(config.Items[i].View,
                      "sprites/units/" + CollectionTypeName(config.Type) + "/" + std::to_string(value) + ".png");
        }
    }
    // The whole list is compared, so a missing, extra or moved asset fails here.
    EXPECT_EQ(types,
              (std::vector{CollectionType::Default, CollectionType::London, CollectionType::SkyHouse,
                           CollectionType::Holland, CollectionType::NewYork90, CollectionType::SpecialMechanic}));
}

TEST(CollectionConfig, ANewGuidHasTheStandardForm) {
    CollectionConfig a;
    CollectionConfig b;
    a.SetUniqGuid();
    b.SetUniqGuid();
    // The length comes first, since the checks below index into the text: 32 digits in groups of
    // 8, 4, 4, 4 and 12, with four hyphens, make 36.
    ASSERT_EQ(a.Guid.size(), 36u);
    for (std::size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(a.Guid[i], '-');
    // The first digit of the third group is the version; 4 marks a random guid.
    EXPECT_EQ(a.Guid[14], '4');
    EXPECT_NE(a.Guid, b.Guid);
}

}  // namespace
}  // namespace Core::CollectionSystem
