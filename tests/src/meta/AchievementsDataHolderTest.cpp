/*
 * Checks that achievement records survive restarts and damaged files, and that the entries of
 * several assets become one list. Launch makes a holder as a new start of the game would, over the
 * same store, and Step runs a frame, in which changed data is written. Each write goes to another
 * numbered slot file, so a test can tell from the slot whether something was saved. Where a test
 * starts the game again, the earlier holder has gone out of scope first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "src/meta/AchievementsDataHolder.h"
#include "tests/src/data/HolderFixture.h"

namespace Core::Achievements {
namespace {

class AchievementsDataHolderTest : public SaveTest::HolderFixture {
protected:
    // The holder as the next start of the game makes it.
    std::unique_ptr<AchievementsDataHolder> Launch(std::vector<AchievementsData> assets = {}) {
        // Comes before the holder is made, because the holder takes the store and the registry in
        // its constructor. EnsureLoaded then reads the save before a test looks at the data.
        Relaunch();
        auto holder = std::make_unique<AchievementsDataHolder>(_store.Provider, Registry(), std::move(assets));
        holder->EnsureLoaded();
        return holder;
    }
    // Replaces the whole file with text that cannot be read as a save, which forces the next
    // launch to look for another slot.
    void Damage(const std::string& relative) {
        const std::string text = "not a save file";
        SaveTest::WriteFile(_store.File(relative), Engine::Bytes(text.begin(), text.end()));
    }
};

TEST_F(AchievementsDataHolderTest, AFirstStartWritesAnEmptyListThatNothingChangesAfterwards) {
    {
        auto holder = Launch();
        EXPECT_TRUE(holder->AchievementsData().empty());
        // The list is held through a pointer, so an empty save has to give an empty list and not
        // null.
        ASSERT_NE(holder->Data().achievementsSaveData, nullptr);
        EXPECT_TRUE(holder->Data().achievementsSaveData->empty());
        Step();
        EXPECT_FALSE(holder->HasAchievementSaveData("any"));
        // A write caused by the lookup above would happen in this frame and show up as slot 2.
        Step();
    }
    EXPECT_EQ(PlainText("/AppData/AchievementsSaveData1.data"), R"({"achievementsSaveData":[]})");
    EXPECT_FALSE(std::filesystem::exists(_store.File("/AppData/AchievementsSaveData2.data"))) << "reads wrote nothing";
}

TEST_F(AchievementsDataHolderTest, ASavedAchievementComesBackOnTheNextStartWithoutItsProgress) {
    {
        auto holder = Launch();
        holder->SaveAchievement("a", 0.75f, false);
        holder->SaveAchievement("b", 1.0f, true);
        // The second save of "a" changes its record from not received to received, so two records
        // remain after three saves.
        holder->SaveAchievement("a", 1.0f, true);
        Step();
        Step();
    }
    auto holder = Launch();
    EXPECT_TRUE(holder->HasAchievementSaveData("a"));
    const AchievementSaveData a = holder->GetAchievementSaveData("a");
    EXPECT_EQ(a.guid, "a");
    EXPECT_TRUE(a.isReceived);
    // The 0.75 and 1.0 passed to SaveAchievement are not kept in the record; a null list and an
    // empty one both count as no progress.
    EXPECT_TRUE(!a.actionCompleteProgress || a.actionCompleteProgress->empty());
    EXPECT_EQ(holder->Data().achievementsSaveData->size(), 2u) << "a known guid is updated, not added again";
    // An unknown guid yields a fresh record that carries the guid asked for and is not received.
    const AchievementSaveData unknown = holder->GetAchievementSaveData("c");
    EXPECT_EQ(unknown.guid, "c");
    EXPECT_FALSE(unknown.isReceived);
    EXPECT_FALSE(holder->HasAchievementSaveData("c")) << "asking for one does not store it";
}

TEST_F(AchievementsDataHolderTest, AnUpdateKeepsTheStoredProgress) {
    auto holder = Launch();
    const std::vector<AchievementActionCompleteSaveData> progress{{ActionCompleteType::Build, 3.0f}};
    // Put straight into the data, since SaveAchievement would store the record without progress.
    holder->Data().achievementsSaveData->push_back(
        {"a", std::make_shared<std::vector<AchievementActionCompleteSaveData>>(progress), false});
    // The 9.0 must not replace the stored Build entry of 3.0; only the received flag changes.
    holder->SaveAchievement("a", 9.0f, true);
    const AchievementSaveData a = holder->GetAchievementSaveData("a");
    ASSERT_NE(a.actionCompleteProgress, nullptr);
    EXPECT_EQ(*a.actionCompleteProgress, progress);
    EXPECT_TRUE(a.isReceived);
}

// An achievement stored without progress reads back with an empty list: it must not count as changed, or every
// later use would write and rotate the file again.
TEST_F(AchievementsDataHolderTest, ARecordReadBackIsNotWrittenAgain) {
    auto holder = Launch();
    holder->SaveAchievement("a", 0.0f, true);
    Step();
    // Noted after the first write. If reading the record marked it as changed, the next frame
    // would move on to another slot.
    const int slot = holder->BackupsIndex();
    holder->GetAchievementSaveData("a");
    Step();
    EXPECT_EQ(holder->BackupsIndex(), slot);
}

TEST_F(AchievementsDataHolderTest, ADamagedNewestFileFallsBackToTheOlderOneThenToTheEmptyList) {
    {
        auto holder = Launch();
        holder->SaveAchievement("a", 0.0f, true);
        Step();  // slot 2 holds "a", slot 1 the first empty list
        Step();
    }
    // Slot 2 is the newest file, so the next launch has to go back to slot 1, written before "a"
    // was saved.
    Damage("/AppData/AchievementsSaveData2.data");
    {
        auto holder = Launch();
        EXPECT_FALSE(holder->HasAchievementSaveData("a")) << "the older slot: the first empty list";
        EXPECT_NE(holder->Data().achievementsSaveData, nullptr);
        Step();
        Step();
    }
    for (const char* slot : {"0", "1", "2"}) {
        const std::string file = std::string("/AppData/AchievementsSaveData") + slot + ".data";
        // Only files that exist are damaged, because writing to an absent slot would create one.
        // With all of them unreadable, the holder has to start from an empty list.
        if (std::filesystem::exists(_store.File(file))) Damage(file);
    }
    auto holder = Launch();
    ASSERT_NE(holder->Data().achievementsSaveData, nullptr);
    EXPECT_TRUE(holder->Data().achievementsSaveData->empty());
}

TEST_F(AchievementsDataHolderTest, TheAssetsEntriesAreFlattenedInListOrder) {
    AchievementsData first;
    first.achievementsData = {{"A", 5, {}, CollectionSystem::CollectionType::None, "1"},
                              {"B", 5, {}, CollectionSystem::CollectionType::None, "2"}};
    AchievementsData second;
    second.achievementsData = {{"C", 5, {}, CollectionSystem::CollectionType::London, ""}};
    // Must run before the assets are handed over: C has an empty guid and gets one here.
    second.SetUniqGuid();
    // The asset without entries in the middle adds nothing and must not cut off the one after it.
    auto holder = Launch({first, AchievementsData{}, second});
    std::vector<std::string> titles;
    for (const auto& achievement : holder->AchievementsData()) titles.push_back(achievement.titleKey);
    EXPECT_EQ(titles, (std::vector<std::string>{"A", "B", "C"}));
    // A guid in its usual text form has 36 characters: 32 hex digits and 4 hyphens.
    EXPECT_EQ(holder->AchievementsData()[2].guid.size(), 36u) << "an entry without a guid got one";
    EXPECT_EQ(holder->AchievementsData()[0].guid, "1") << "one with a guid kept it";
}

}  // namespace
}  // namespace Core::Achievements
