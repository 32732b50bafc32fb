/*
 * Exercises the save cycle of a record holder: loading when made, saving in the update step after
 * a change, flushing on destruction and recovering from damaged files. A record rotates through
 * three slot files, and Registries.data names the newest one. The slot is written first and the
 * registry one step later, so many tests run Step twice before reading the registry. Relaunch ends
 * the application and starts it again on the same folder. The test writer's Written list gives the
 * order of writes, and its FailWrites flag makes them fail.
 */
#include "src/data/DataHolder.h"

#include <gtest/gtest.h>

#include "HolderFixture.h"

using namespace Core::Data;
using namespace SaveTest;

namespace {

// A holder whose constructor changes its record, as the collections holder adds its default collection.
class GrowingGemHolder : public DataHolder<ProfileSaveData> {
public:
    // In this constructor's body the object is already a GrowingGemHolder, so a virtual call made
    // while loading reaches the CreateDefault below; from the DataHolder constructor it would not.
    GrowingGemHolder(std::shared_ptr<ILocalDataProvider> provider, std::shared_ptr<RegistryHolder> registry)
        : DataHolder(std::move(provider), std::move(registry)) {
        Data().name = "grown";
    }

protected:
    ProfileSaveData CreateDefault() override { return {"default", std::make_shared<std::vector<int>>()}; }
};

using DataHolderTest = HolderFixture;

TEST_F(DataHolderTest, FreshInstallWritesDefaultsIntoSlotOneThenTheRegistry) {
    const auto gem = Make<GemDataHolder>();
    const auto ad = Make<AdvertisementDataHolder>();
    const auto profile = Make<GrowingGemHolder>();
    EXPECT_EQ(_store.Writer->Written,
              (std::vector<std::string>{"/AppData/GemSaveData1.data", "/AppData/AdvertisementSaveData1.data",
                                        "/AppData/ProfileSaveData1.data"}));
    EXPECT_EQ(PlainText("/AppData/ProfileSaveData1.data"), R"({"name":"default","values":[]})")
        << "defaults come from the derived holder even though it loads during its own construction";

    _store.Writer->Written.clear();
    // The registry goes out first and still names slot 1 for the profile, although the same step
    // then writes slot 2; the registry write of the next step names slot 2. An entry thus points
    // at a slot that is already on disk.
    Step();
    EXPECT_EQ(_store.Writer->Written,
              (std::vector<std::string>{"/AppData/Registries.data", "/AppData/ProfileSaveData2.data"}));
    EXPECT_EQ(PlainText("/AppData/Registries.data"),
              R"({"registry":[{"backupIndex":1,"type":"GemSaveData","folder":""},)"
              R"({"backupIndex":1,"type":"AdvertisementSaveData","folder":""},)"
              R"({"backupIndex":1,"type":"ProfileSaveData","folder":""}]})");
    EXPECT_EQ(PlainText("/AppData/GemSaveData1.data"), R"({"Amount":110})");
    Step();
    EXPECT_NE(PlainText("/AppData/Registries.data").find(R"({"backupIndex":2,"type":"ProfileSaveData")"),
              std::string::npos);
    EXPECT_EQ(ExceptionLines(), 0u);
}

TEST_F(DataHolderTest, WritesOncePerUpdateStepAndOnlyWhenChanged) {
    const auto gem = Make<GemDataHolder>();
    Step();
    _store.Writer->Written.clear();

    // Ten changes between two steps cost one write: the amount goes from 110 to 120 and is saved
    // once, into slot 2.
    for (int i = 0; i < 10; ++i) gem->Data().Amount += 1;
    Step();
    EXPECT_EQ(_store.Writer->Written, std::vector<std::string>{"/AppData/GemSaveData2.data"});
    Step();  // the registry follows one step later

    _store.Writer->Written.clear();
    // Data() hands out a mutable reference, so a read looks like a possible change; the comparison
    // with the saved copy shows that nothing has to be written.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(gem->Data().Amount, 120);
    Step();
    Step();
    EXPECT_TRUE(_store.Writer->Written.empty()) << "a read without a change writes nothing";
}

// The copy kept as saved comes from the same file as the record: using the loaded record unchanged writes nothing,
// and a change made in place inside its list is still told from that copy and saved.
TEST_F(DataHolderTest, ALoadedRecordIsWrittenAgainOnlyWhenItChanges) {
    // The holder is a temporary that dies at the end of this statement and writes its owed save
    // then; Relaunch writes the registry that names the slot.
    Make<DataHolder<ProfileSaveData>>()->Data() = {"kept", std::make_shared<std::vector<int>>(std::vector{1, 2})};
    Relaunch();
    const auto profile = Make<DataHolder<ProfileSaveData>>();
    Step();
    _store.Writer->Written.clear();
    EXPECT_EQ(profile->Data().name, "kept");
    Step();
    Step();
    EXPECT_TRUE(_store.Writer->Written.empty()) << "the record as loaded is the one saved";

    // The record holds a shared pointer to the list, so push_back leaves the pointer itself
    // unchanged. A saved copy with a list of its own is needed to notice the third value.
    profile->Data().values->push_back(3);
    Step();
    ASSERT_EQ(_store.Writer->Written.size(), 1u);
    EXPECT_EQ(PlainText(_store.Writer->Written.front()), R"({"name":"kept","values":[1,2,3]})");
}

TEST_F(DataHolderTest, SavesRotateThroughTheThreeSlots) {
    const auto gem = Make<GemDataHolder>();
    ASSERT_EQ(gem->BackupsIndex(), 1);
    _store.Writer->Written.clear();
    // The next slot is (index + 1) % 3, so from slot 1 the saves go to 2, 0 and 1. The third one
    // overwrites the defaults written at the start.
    for (int amount : {1, 2, 3}) {
        gem->Data().Amount = amount;
        Step();
    }
    // Lets the registry catch up with the last slot. Its own writes fall between the slot writes
    // and are filtered out, so that the rotation alone is compared.
    Step();
    std::erase(_store.Writer->Written, "/AppData/Registries.data");
    EXPECT_EQ(_store.Writer->Written,
              (std::vector<std::string>{"/AppData/GemSaveData2.data", "/AppData/GemSaveData0.data",
                                        "/AppData/GemSaveData1.data"}));
    EXPECT_EQ(gem->BackupsIndex(), 1);
    EXPECT_EQ(_store.Provider->Load<Registries>().registry.at(0).backupIndex, 1);

    Relaunch();
    EXPECT_EQ(Make<GemDataHolder>()->Data().Amount, 3);
}

TEST_F(DataHolderTest, PendingWritesAreDoneWhenTheirOwnersGo) {
    auto board = Make<GameDataHolder>();
    board->Data().Score = 64;
    board.reset();  // its scene ended before the next update step
    Relaunch();     // and the application with it: the registry write still pending is done too
    EXPECT_EQ(Make<GameDataHolder>()->Data().Score, 64);
}

TEST_F(DataHolderTest, AFailedWriteKeepsTheSlotAndIsRetried) {
    const auto gem = Make<GemDataHolder>();
    Step();
    _store.Writer->FailWrites = true;
    gem->Data().Amount = 7;
    Step();
    EXPECT_EQ(gem->BackupsIndex(), 1) << "the registry must not name a slot that was not written";
    EXPECT_EQ(_log.Count("disk full"), 1u);

    // No new change is made: the amount is still 7, and it has to reach slot 2 in the first step
    // and the registry in the second.
    _store.Writer->FailWrites = false;
    (void)gem->Data();
    Step();
    Step();
    EXPECT_EQ(gem->BackupsIndex(), 2);
    Relaunch();
    EXPECT_EQ(Make<GemDataHolder>()->Data().Amount, 7);
}

// A write that fails stays owed: the exit flush of the holder and of the registry writes it, so the next launch
// finds the change.
TEST_F(DataHolderTest, AFailedWriteJustBeforeQuittingIsWrittenAtExit) {
    auto gem = Make<GemDataHolder>();
    Step();
    Step();
    // By now the defaults and the registry naming slot 1 are on disk, so what is owed below comes
    // from amount 7 alone.
    _store.Writer->FailWrites = true;
    gem->Data().Amount = 7;
    Step();
    Step();
    _store.Writer->FailWrites = false;
    gem.reset();
    Relaunch();
    EXPECT_EQ(Make<GemDataHolder>()->Data().Amount, 7);
}

// Before a sudden end (the display gone) the registry has every owed save written at once, nothing destroyed.
TEST_F(DataHolderTest, SavePendingWritesEverySaveStillOwed) {
    const auto gem = Make<GemDataHolder>();
    Step();
    Step();
    gem->Data().Amount = 9;
    // No step runs after the change, so slot 2 and the registry entry naming it both come from
    // this one call.
    Registry()->SavePending();
    EXPECT_NE(PlainText("/AppData/GemSaveData2.data").find('9'), std::string::npos);
    EXPECT_EQ(_store.Provider->Load<Registries>().registry.at(0).backupIndex, 2);
}

// A slot that cannot even be looked at (a link to itself) is damaged, not fatal: the holder ends loaded.
TEST_F(DataHolderTest, ASlotThatIsASymlinkLoopIsTreatedAsDamaged) {
    const std::filesystem::path slot = _store.File("/AppData/GemSaveData0.data");
    std::filesystem::create_directories(slot.parent_path());
    // The target is relative to the link's own directory, so the link points to itself and
    // following it ends in an error instead of a plain "not found".
    std::filesystem::create_symlink(slot.filename(), slot);
    std::unique_ptr<GemDataHolder> gem;
    ASSERT_NO_THROW(gem = Make<GemDataHolder>());
    EXPECT_EQ(gem->Data().Amount, 110);
    std::error_code error;
    // symlink_status looks at the link itself, whereas status would try to follow the loop.
    EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(slot, error))) << "deleted as damaged";
    EXPECT_TRUE(std::filesystem::exists(_store.File("/AppData/GemSaveData1.data")));
}

TEST_F(DataHolderTest, HoldersOfOneRecordShareItsUnit) {
    const auto menuBoard = Make<GameDataHolder>();
    const auto gameBoard = Make<GameDataHolder>();
    gameBoard->Data().Score = 8;
    Step();
    Step();
    // The registry keeps two instances but one entry for GameData, and the save through gameBoard
    // moves their shared slot index from 1 to 2.
    EXPECT_EQ(Registry()->GetHolderInstances("GameData").size(), 2u);
    const Registries onDisk = _store.Provider->Load<Registries>();
    ASSERT_EQ(onDisk.registry.size(), 1u);
    EXPECT_EQ(onDisk.registry[0].backupIndex, 2);
}

enum class Slot { Missing, Good, Empty, Truncated, OtherDevice, Random };
enum class RegistryFile { Missing, Newest, Damaged };

struct DamageCase {
    const char* name;
    RegistryFile registry;
    // Used for RegistryFile::Newest alone: RegistryDamaged lists 2 here, yet its holder starts at
    // slot 0, as it does without a registry.
    int newest;  // the slot the registry names
    Slot slots[3];
    int amount;  // what the holder loads
    int slot;    // where its unit ends
    // Files present after loading: damaged ones are deleted, but a slot can exist again because
    // the defaults were written to it.
    bool remaining[3];
    std::size_t exceptions;
};

class DataHolderDamageTest : public HolderFixture, public ::testing::WithParamInterface<DamageCase> {
protected:
    // Slot n gets amount 100 + n, so the amount loaded tells which file it came from: 102 means
    // slot 2, and 110 means fresh defaults.
    void Prepare(const DamageCase& c) {
        // Same folder but another device key: its files have the right layout and still cannot be
        // decrypted here.
        const Store other(_folder.Path(), "other-device");
        for (int slot = 0; slot < 3; ++slot) {
            const std::string postfix = std::to_string(slot);
            const auto path = _store.File("/AppData/GemSaveData" + postfix + ".data");
            const Engine::Bytes good = _store.Parser->Serialize(GemSaveData{100 + slot});
            switch (c.slots[slot]) {
                case Slot::Missing:
                    break;
                case Slot::Good:
                    WriteFile(path, good);
                    break;
                case Slot::Empty:
                    WriteFile(path, {});
                    break;
                case Slot::Truncated:
                    // A good file is 32 bytes here, so 24 leave the header and half a cipher
                    // block.
                    WriteFile(path, Engine::Bytes(good.begin(), good.begin() + 24));
                    break;
                case Slot::OtherDevice:
                    WriteFile(path, other.Parser->Serialize(GemSaveData{1}));
                    break;
                case Slot::Random:
                    WriteFile(path, FromHex("4b6f7276616e7468656c20446174610d5e2a17c3"));
                    break;
            }
        }
        const auto registry = _store.File("/AppData/Registries.data");
        if (c.registry == RegistryFile::Newest) {
            _store.Provider->Save(Registries{{{c.newest, "GemSaveData", ""}}});
        } else if (c.registry == RegistryFile::Damaged) {
            WriteFile(registry, FromHex("00112233"));
        }
    }
};

// Loading starts at the slot the registry names and, once that one proves damaged, steps back
// through the others, wrapping from 0 to 2. In NewestEmptyNextMissing slot 1 is empty and 0 is
// missing, so the holder reaches slot 2 and loads 102. A named slot that is missing does not count
// as damage: in NewestDeletedByHand the holder takes the defaults, writes them into slot 2 and
// logs nothing.
TEST_P(DataHolderDamageTest, LoadsTheNewestReadableSlotOrDefaults) {
    const DamageCase& c = GetParam();
    Prepare(c);
    _store.Writer->Written.clear();
    const auto gem = Make<GemDataHolder>();
    EXPECT_EQ(gem->Data().Amount, c.amount);
    EXPECT_EQ(gem->BackupsIndex(), c.slot);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(std::filesystem::exists(_store.File("/AppData/GemSaveData" + std::to_string(slot) + ".data")),
                  c.remaining[slot]);
    }
    EXPECT_EQ(ExceptionLines(), c.exceptions) << "each damaged file is logged once";

    // The next save goes to the slot after the one the holder ended in, so 2 is followed by 0.
    // Amount 1 is neither the default nor the amount of a readable slot, so loading it after
    // Relaunch proves that the new save was found.
    gem->Data().Amount = 1;
    Step();
    Step();
    EXPECT_EQ(_store.Provider->Load<Registries>().registry.at(0).backupIndex, (c.slot + 1) % 3);
    Relaunch();
    EXPECT_EQ(Make<GemDataHolder>()->Data().Amount, 1);
}

// AllThreeDamaged still leaves slot 1 on disk, because the defaults go there after the deletions.
// The last number counts one exception for each damaged slot or registry file met while loading; a
// file that is merely missing adds none.
INSTANTIATE_TEST_SUITE_P(Damage, DataHolderDamageTest,
                         ::testing::Values(DamageCase{"NewestDamagedOlderGood",
                                                      RegistryFile::Newest,
                                                      1,
                                                      {Slot::Good, Slot::Truncated, Slot::Good},
                                                      100,
                                                      0,
                                                      {true, false, true},
                                                      1},
                                           DamageCase{"NewestEmptyNextMissing",
                                                      RegistryFile::Newest,
                                                      1,
                                                      {Slot::Missing, Slot::Empty, Slot::Good},
                                                      102,
                                                      2,
                                                      {false, false, true},
                                                      1},
                                           DamageCase{"NewestZeroFallsBackToTwo",
                                                      RegistryFile::Newest,
                                                      0,
                                                      {Slot::Random, Slot::Good, Slot::Good},
                                                      102,
                                                      2,
                                                      {false, true, true},
                                                      1},
                                           DamageCase{"AllThreeDamaged",
                                                      RegistryFile::Newest,
                                                      1,
                                                      {Slot::OtherDevice, Slot::Random, Slot::Truncated},
                                                      110,
                                                      1,
                                                      {false, true, false},
                                                      3},
                                           DamageCase{"NewestDeletedByHand",
                                                      RegistryFile::Newest,
                                                      1,
                                                      {Slot::Good, Slot::Missing, Slot::Good},
                                                      110,
                                                      2,
                                                      {true, false, true},
                                                      0},
                                           DamageCase{"RegistryDamaged",
                                                      RegistryFile::Damaged,
                                                      2,
                                                      {Slot::Good, Slot::Good, Slot::Good},
                                                      100,
                                                      0,
                                                      {true, true, true},
                                                      1},
                                           DamageCase{"RegistryMissingNoSlotZero",
                                                      RegistryFile::Missing,
                                                      0,
                                                      {Slot::Missing, Slot::Good, Slot::Good},
                                                      110,
                                                      1,
                                                      {false, true, true},
                                                      0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
