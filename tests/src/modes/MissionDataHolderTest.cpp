/*
 * Plays wins into a holder of mission progress and checks the list it keeps, what of it reaches
 * the save and how missions are looked up. The missions are bare assets with guids m1 to m10. A
 * win goes in through SaveFinishMission, and a later Launch over the same store shows what was
 * saved. The tests that launch again drop the old holder and call Relaunch first, so the new one
 * can only know what the store holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/data/Registries.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionDataHolder.h"
#include "src/modes/MissionSettingsHolder.h"
#include "tests/src/data/HolderFixture.h"

namespace Core::Game::Mission {
namespace {

using Entries = std::vector<MissionSaveData>;

// Mission number i gets the guid "m" + i and lies at index i - 1. The assets are built without
// JSON and its checks, so they need no board, goals or limits.
std::shared_ptr<const MissionSettingsHolder> MissionList(int count) {
    std::vector<std::shared_ptr<const GameMissionSetting>> settings;
    for (int i = 1; i <= count; ++i) {
        auto setting = std::make_shared<GameMissionSetting>();
        setting->Guid = "m" + std::to_string(i);
        settings.push_back(std::move(setting));
    }
    return std::make_shared<MissionSettingsHolder>(std::move(settings));
}

class MissionDataHolderTest : public SaveTest::HolderFixture {
protected:
    // Stands for one start of the game: a new holder over the same store, loaded at once so that
    // the tests see the saved record.
    std::unique_ptr<MissionDataHolder> Launch() {
        auto holder = std::make_unique<MissionDataHolder>(_missions, _store.Provider, Registry());
        holder->EnsureLoaded();
        return holder;
    }
    // Counts writes of the mission record alone, by its name in the path, so saves of other data
    // do not disturb the comparison.
    std::size_t RecordWrites() const {
        return static_cast<std::size_t>(std::count_if(
            _store.Writer->Written.begin(), _store.Writer->Written.end(),
            [](const std::string& path) { return path.find("MissionsProgressSaveData") != std::string::npos; }));
    }
    const GameMissionSetting& Mission(int number) const { return *_missions->settings.at(number - 1); }
    // Gives the list's own pointer, since the lookups compare missions by identity.
    const std::shared_ptr<const GameMissionSetting>& Setting(int number) const {
        return _missions->settings.at(number - 1);
    }

    // Must stay above _holder: members are initialised in order of declaration, and Launch() reads
    // the list.
    std::shared_ptr<const MissionSettingsHolder> _missions = MissionList(10);
    std::unique_ptr<MissionDataHolder> _holder = Launch();
};

// Each case plays wins in order and reads the list and the star total afterwards.
TEST_F(MissionDataHolderTest, ARecordKeepsTheBestStarsOfEachMissionAtItsFirstPlace) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> wins;  // (mission number, stars)
        Entries entries;
        int total;
    };
    // Wins give the mission number first, entries the stars first. In the second case m1 is stored
    // with 2 stars and m2 follows with 1; the replay then raises m1 to 3 in its old place, for a
    // total of 3 + 1 = 4.
    const Case cases[] = {
        {"a first win is appended", {{1, 2}}, {{2, "m1"}}, 2},
        {"a better replay replaces at its place", {{1, 2}, {2, 1}, {1, 3}}, {{3, "m1"}, {1, "m2"}}, 4},
        {"a worse replay changes nothing", {{1, 2}, {1, 1}}, {{2, "m1"}}, 2},
        {"an equal replay changes nothing", {{3, 2}, {3, 2}}, {{2, "m3"}}, 2},
        {"wins out of order keep the order of first wins", {{3, 1}, {1, 3}}, {{1, "m3"}, {3, "m1"}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one holder, so the record is emptied before each.
        _holder->Data() = {};
        for (const auto& [number, stars] : c.wins) _holder->SaveFinishMission(Mission(number), stars);
        EXPECT_EQ(_holder->FinishedMissions(), c.entries);
        EXPECT_EQ(_holder->CurrStars(), c.total);
    }
}

TEST_F(MissionDataHolderTest, TheRecordComesBackAtTheNextLaunchAndAnUnchangedOneIsNotWrittenAgain) {
    EXPECT_EQ(_holder->GetMissionDataByGuid("m1"), MissionSaveData{}) << "no entry reads as 0 stars and no guid";
    _holder->SaveFinishMission(Mission(2), 3);
    _holder->SaveFinishMission(Mission(1), 1);
    Step();
    // Taken after the step, so the writes of the two wins are already counted and only a later one
    // can change the number.
    const std::size_t writes = RecordWrites();
    EXPECT_EQ(_holder->GetMissionDataByGuid("m2").stars, 3);
    _holder->SaveFinishMission(Mission(2), 2);  // no better: the same record
    Step();
    EXPECT_EQ(RecordWrites(), writes) << "a read or a worse replay must not write the file again";

    _holder.reset();
    Relaunch();
    auto again = Launch();
    EXPECT_EQ(again->FinishedMissions(), (Entries{{3, "m2"}, {1, "m1"}}));
    EXPECT_FALSE(again->Data().gameData.HasUnits());
}

// Records that decode but that the game never writes: each gives way to the older slot.
TEST_F(MissionDataHolderTest, ADamagedRecordGivesWayToTheOlderSlot) {
    const char* good = R"({"missionsData":[{"stars":2,"guid":"m1"}],"gameData":{"DataUnits":[]}})";
    const std::pair<const char*, const char*> cases[] = {
        {"too many stars", R"({"missionsData":[{"stars":7,"guid":"m1"}],"gameData":{"DataUnits":[]}})"},
        {"no stars", R"({"missionsData":[{"stars":0,"guid":"m1"}],"gameData":{"DataUnits":[]}})"},
        {"no guid", R"({"missionsData":[{"stars":2,"guid":""}],"gameData":{"DataUnits":[]}})"},
        {"a list that is not one", R"({"missionsData":{"stars":2},"gameData":{"DataUnits":[]}})"},
        {"stars as text", R"({"missionsData":[{"stars":"3","guid":"m1"}],"gameData":{"DataUnits":[]}})"},
        {"not a record", R"([1,2,3])"},
    };
    // Both texts go into the store past the holder, the good one as 1 and the damaged one as 2,
    // and the registry names 2. Launch has to reject 2 and fall back to 1, which the index and the
    // good record's two stars show.
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        _holder.reset();
        Relaunch();
        ASSERT_TRUE(_store.Provider->SaveRecord("MissionsProgressSaveData", good, Data::PathType::Persistent, "1", {}));
        ASSERT_TRUE(
            _store.Provider->SaveRecord("MissionsProgressSaveData", damaged, Data::PathType::Persistent, "2", {}));
        ASSERT_TRUE(_store.Provider->Save(Data::Registries{{{2, "MissionsProgressSaveData", ""}}}));
        auto holder = Launch();
        EXPECT_EQ(holder->FinishedMissions(), (Entries{{2, "m1"}}));
        EXPECT_EQ(holder->BackupsIndex(), 1);
    }
}

TEST_F(MissionDataHolderTest, TheListAnswersWhichMissionIsOpenNextAndWhatNumberItHas) {
    EXPECT_EQ(_holder->GetFirstOpenedMission(), Setting(1));
    _holder->SaveFinishMission(Mission(1), 1);
    _holder->SaveFinishMission(Mission(3), 1);
    EXPECT_EQ(_holder->GetFirstOpenedMission(), Setting(2)) << "a gap is the first open mission";

    EXPECT_EQ(_holder->GetNextMission(Setting(4)), Setting(5));
    EXPECT_EQ(_holder->GetNextMission(Setting(10)), nullptr) << "none after the last";
    const auto stranger = std::make_shared<const GameMissionSetting>();
    EXPECT_EQ(_holder->GetNextMission(stranger), Setting(1)) << "a mission outside the list leads to the first";

    EXPECT_EQ(_holder->GetNumberMission(Setting(7)), 7);
    EXPECT_EQ(_holder->GetNumberMission(stranger), -1);
    // The copy has the guid m7 too, so -1 here shows that an equal guid is not enough for a match.
    GameMissionSetting lookalike = Mission(7);
    EXPECT_EQ(_holder->GetNumberMission(lookalike), -1) << "the very asset counts, not an equal copy";
}

// Missions 1 to 3 keep their 3 stars, and 4 to 10 are appended with 1 each. No mission is open
// after that, so the second call has nothing to add.
TEST_F(MissionDataHolderTest, OpeningAllMissionsGivesOneStarFromTheFirstOpenOneOnAndIsDoneOnce) {
    for (int number = 1; number <= 3; ++number) _holder->SaveFinishMission(Mission(number), 3);
    _holder->OpenAllMissions();
    Entries expected{{3, "m1"}, {3, "m2"}, {3, "m3"}};
    for (int number = 4; number <= 10; ++number) expected.push_back({1, "m" + std::to_string(number)});
    EXPECT_EQ(_holder->FinishedMissions(), expected);
    EXPECT_EQ(_holder->GetFirstOpenedMission(), nullptr);
    _holder->OpenAllMissions();
    EXPECT_EQ(_holder->FinishedMissions(), expected);
}

}  // namespace
}  // namespace Core::Game::Mission
