#include <gtest/gtest.h>

#include <filesystem>

#include "HolderFixture.h"

using namespace Core::Data;
using namespace SaveTest;

namespace {

class RegistryHolderTest : public HolderFixture {
protected:
    struct OnDisk {
        int gems = 0;
        int score = 0;
    };
    // What the next start of the program would load from the files as they are now.
    OnDisk NextStart() {
        const auto saved = _registry;
        Relaunch();
        OnDisk disk{Make<GemDataHolder>()->Data().Amount, Make<GameDataHolder>()->Data().Score};
        _registry = saved;
        return disk;
    }
};

// A change spanning two records, the price and the goods: the registry names the new slots of both or of neither
// at every moment. The wallet's save waits from an earlier read, and another record's save has queued the registry's
// write behind it: left to their scheduled saves, the registry would name the paid wallet one step before the goods.
TEST_F(RegistryHolderTest, SaveTogetherLandsAChangeOfTwoRecordsWholeAtOnce) {
    auto gems = Make<GemDataHolder>();
    auto board = Make<GameDataHolder>();
    auto ad = Make<AdvertisementDataHolder>();
    Step();
    Step();
    gems->Data();
    ad->Data().dateOfActivate = 5;
    ad->Save();

    gems->Data().Amount -= 30;
    board->Data().Score += 1;
    EXPECT_TRUE(Registry()->SaveTogether({*board, *gems}));
    const OnDisk atOnce = NextStart();
    EXPECT_EQ(atOnce.gems, 80);
    EXPECT_EQ(atOnce.score, 1);
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        Step();
        const OnDisk later = NextStart();
        EXPECT_EQ(later.gems, 80);
        EXPECT_EQ(later.score, 1);
    }
}

// A board operation and the booster spent on it, each changed in its own frame's code: both land at the call, before
// any update step, and a holder with nothing owed writes nothing.
TEST_F(RegistryHolderTest, SaveOwedTogetherLandsEveryOwedChangeAtOnce) {
    auto gems = Make<GemDataHolder>();
    auto board = Make<GameDataHolder>();
    auto ad = Make<AdvertisementDataHolder>();
    Step();
    Step();
    const int adSlot = ad->BackupsIndex();
    gems->Data().Amount -= 30;
    board->Data().Score += 1;
    EXPECT_TRUE(Registry()->SaveOwedTogether());
    EXPECT_EQ(ad->BackupsIndex(), adSlot);
    const OnDisk atOnce = NextStart();
    EXPECT_EQ(atOnce.gems, 80);
    EXPECT_EQ(atOnce.score, 1);
}

// Either file of a purchase that cannot be written (the goods' next slot, or the registry's side file, with a folder
// in its place) leaves both records as last stored, live and on disk; a later purchase that can be written lands.
TEST_F(RegistryHolderTest, SaveTogetherThatCannotStoreEveryFileStoresNoneAndGoesBack) {
    for (const char* blocked : {"/AppData/GameData2.data", "/AppData/Registries.data.tmp"}) {
        SCOPED_TRACE(blocked);
        std::filesystem::remove_all(_store.File("/AppData"));
        Relaunch();
        auto gems = Make<GemDataHolder>();
        auto board = Make<GameDataHolder>();
        Step();
        Step();
        std::filesystem::create_directories(std::filesystem::path(_store.File(blocked)) / "in-the-way");

        gems->Data().Amount -= 30;
        board->Data().Score += 1;
        EXPECT_FALSE(Registry()->SaveTogether({*board, *gems}));
        EXPECT_EQ(gems->Data().Amount, 110);
        EXPECT_EQ(board->Data().Score, 0);
        Step();
        Step();
        EXPECT_EQ(NextStart().gems, 110);
        EXPECT_EQ(NextStart().score, 0);

        std::filesystem::remove_all(_store.File(blocked));
        gems->Data().Amount -= 30;
        board->Data().Score += 1;
        EXPECT_TRUE(Registry()->SaveTogether({*board, *gems}));
        EXPECT_EQ(NextStart().gems, 80);
        EXPECT_EQ(NextStart().score, 1);
    }
}

}  // namespace
