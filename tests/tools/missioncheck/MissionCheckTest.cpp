/*
 * Runs the mission checker over mission files and judges it by its result and by the text it
 * writes to its two streams. Most tests start from SoundMission, change one thing in the JSON,
 * save it with Write and, where a list is needed, wrap it with List. Run then passes the file to
 * the checker and keeps the report in _out and the faults in _err. One test instead checks the
 * missions in the source assets, so a bad edit to those fails here too.
 */
#include "tools/missioncheck/MissionCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Tools::MissionCheck::MissionCheck;
using Json = nlohmann::ordered_json;

// A small mission the bot wins at once: two 2s side by side, build one 4, 10 shifts.
Json SoundMission(const std::string& guid = "11111111-2222-4333-8444-555555555555") {
    // The raw string is split in two so that the Guid can be put in the middle. The default Guid
    // is the same for each call, which the duplicate test relies on.
    return Json::parse(R"({
      "GameConfig": {
        "GameType": 1, "Width": 3, "Height": 3, "StartSpawnUnitSetting": [],
        "SpawnUnitSetting": [ { "value": 2, "percentageSpawn": 100.0 } ],
        "SpawnScore": 0, "UnitMaxScore": 1024, "MultipleCoefficient": 2,
        "CustomSpawn": [ { "Score": 2, "X": 0, "Y": 0, "StageClean": 0, "attributes": 0 },
                         { "Score": 2, "X": 1, "Y": 0, "StageClean": 0, "attributes": 0 } ],
        "CustomTiles": [], "excludeBoosters": []
      },
      "Guid": ")" + guid +
                       R"(",
      "Tasks": [ { "type": 1, "targetValue": 4, "amount": 1 } ],
      "LimitationsData": [ { "Type": 2, "TargetValue": 10 } ],
      "gemReward": [1, 2, 3],
      "tutorialMissionData": null
    })");
}

class MissionCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name keep the folders of different tests apart.
        _root = std::filesystem::temp_directory_path() /
                ("missioncheck-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_root);
        // Write does not create folders, so this one must exist before the first file is saved.
        std::filesystem::create_directories(_root / "Missions");
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    std::filesystem::path Write(const std::string& name, const Json& json) {
        const auto path = _root / "Missions" / (name + ".json");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before its path is handed out.
        std::ofstream(path) << json.dump(2);
        return path;
    }
    // Entries are given relative to the root and without the .json ending: "Good" becomes
    // "Missions/Good". The list itself is saved next to the missions it names, so a mission called
    // MissionList would overwrite it.
    std::filesystem::path List(const std::vector<std::string>& names) {
        Json list{{"settings", Json::array()}};
        for (const auto& name : names) list["settings"].push_back("Missions/" + name);
        return Write("MissionList", list);
    }
    bool Run(const std::filesystem::path& file, int seeds = 4) {
        // Both streams are emptied first, so the assertions after a call see the text of that run
        // alone.
        _out.str({});
        _err.str({});
        return MissionCheck::Run(file, seeds, _out, _err);
    }

    std::filesystem::path _root;
    std::ostringstream _out;
    std::ostringstream _err;
};

TEST_F(MissionCheckTest, TheAuthoredMissionsAreSoundAndEachIsWonOnSomeSeed) {
    // ISOMERGE_SOURCE_ASSETS is a macro the build must define as the path of the assets folder.
    // The checker's own default seed count is used here instead of the fixture's 4.
    EXPECT_TRUE(Run(std::filesystem::path(ISOMERGE_SOURCE_ASSETS) / "Missions" / "MissionList.json",
                    MissionCheck::DefaultSeeds))
        << _err.str() << _out.str();
    EXPECT_EQ(_err.str(), "");
    EXPECT_THAT(_out.str(), ::testing::HasSubstr("2 swipes per second"));
    EXPECT_THAT(_out.str(), ::testing::HasSubstr("mission 41 "));
}

TEST_F(MissionCheckTest, ASoundMissionPassesAloneAndInAList) {
    const auto file = Write("Good", SoundMission());
    // The same file is accepted both as a single mission and through a list. The text checks below
    // see only the list run, as Run clears the streams.
    EXPECT_TRUE(Run(file)) << _err.str();
    EXPECT_TRUE(Run(List({"Good"}))) << _err.str();
    EXPECT_THAT(_out.str(), ::testing::HasSubstr("mission 1 (Good)"));
    EXPECT_THAT(_out.str(), ::testing::HasSubstr("100%"));
    // One second at two swipes a second still leaves the one swipe this mission needs.
    Json timed = SoundMission();
    timed["LimitationsData"][0] = Json::parse(R"({ "Type": 1, "TargetValue": 1 })");
    EXPECT_TRUE(Run(Write("Timed", timed))) << _err.str();
}

// One way to spoil a sound mission: the edit to make and the start of the fault text it must
// cause. The name also serves as file name and is expected in the message.
struct Broken {
    const char* name;
    std::function<void(Json&)> change;
    const char* rule;
};

TEST_F(MissionCheckTest, EachBrokenDefinitionFailsForItsOwnReasonNamingFileMissionAndRule) {
    // The build targets fail in three ways. Doubling from 2 gives 4, 8, 16 and so passes over 12;
    // a maximum of 2 stops below 4; a coefficient of 1 keeps every merge at 2.
    const Broken cases[] = {
        {"NoLimit", [](Json& m) { m["LimitationsData"] = Json::array(); }, "no limitation"},
        {"ZeroLimit", [](Json& m) { m["LimitationsData"][0]["TargetValue"] = 0; }, "Steps limit of 0 (below 1)"},
        {"TwoStepLimits", [](Json& m) { m["LimitationsData"].push_back(m["LimitationsData"][0]); }, "two Steps limits"},
        {"UnknownTask", [](Json& m) { m["Tasks"][0]["type"] = 9; }, "unknown task type 9"},
        {"UnknownLimit", [](Json& m) { m["LimitationsData"][0]["Type"] = 0; }, "unknown limitation type 0"},
        {"UnitOffBoard", [](Json& m) { m["GameConfig"]["CustomSpawn"][1]["X"] = 3; }, "preset unit at (3, 0)"},
        {"TileOffBoard",
         [](Json& m) {
             m["GameConfig"]["CustomTiles"].push_back(
                 Json::parse(R"({ "attributes": 1, "x": 0, "y": -1, "stageClean": 0 })"));
         },
         "tile at (0, -1)"},
        {"SameCell", [](Json& m) { m["GameConfig"]["CustomSpawn"][1]["X"] = 0; }, "two preset units at (0, 0)"},
        {"ZeroTarget", [](Json& m) { m["Tasks"][0] = Json::parse(R"({ "type": 2, "targetValue": 0, "amount": 1 })"); },
         "target 0 (below 1)"},
        {"ZeroAmount", [](Json& m) { m["Tasks"][0]["amount"] = 0; }, "build amount 0 (below 1)"},
        {"OffTheChain", [](Json& m) { m["Tasks"][0]["targetValue"] = 12; }, "build target 12 cannot be reached"},
        {"PastTheMaximum", [](Json& m) { m["GameConfig"]["UnitMaxScore"] = 2; }, "build target 4 cannot be reached"},
        {"NoGrowth", [](Json& m) { m["GameConfig"]["MultipleCoefficient"] = 1; }, "build target 4 cannot be reached"},
        {"Unwinnable",
         [](Json& m) {
             // The step limit is 3, so both fours in the expected text match the four seeds that
             // Run passes by default, not the limit.
             m["Tasks"][0]["targetValue"] = 512;
             m["LimitationsData"][0]["TargetValue"] = 3;
         },
         "the bot won none of 4 runs within its limits (steps 4)"},
    };
    for (const Broken& broken : cases) {
        // Each case edits a fresh copy, so faults do not pile up from one case to the next.
        Json mission = SoundMission();
        broken.change(mission);
        const auto file = Write(broken.name, mission);
        // Run through a list of one, which is why the expected text below says mission 1.
        EXPECT_FALSE(Run(List({broken.name}))) << broken.name;
        EXPECT_THAT(_err.str(),
                    ::testing::HasSubstr(file.string() + ": mission 1 (" + broken.name + "): " + broken.rule))
            << broken.name;
        // Its own reason only: one fault, and a faulty mission is not played.
        const std::string faults = _err.str();
        // Each fault ends with a newline, so counting newlines counts faults.
        EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 1) << broken.name << ": " << faults;
    }
}

TEST_F(MissionCheckTest, TwoMissionsWithOneGuidAndAnUnreadableFileAreNamed) {
    const auto first = Write("First", SoundMission());
    const auto second = Write("Second", SoundMission());
    // JSON cut off after a key, so parsing fails before any rule can be checked.
    std::ofstream(_root / "Missions" / "Torn.json") << "{ \"GameConfig\": ";
    EXPECT_FALSE(Run(List({"First", "Second", "Torn"})));
    // The fault is reported against the later of the two files and points back to the first.
    EXPECT_THAT(_err.str(), ::testing::HasSubstr(second.string()));
    EXPECT_THAT(_err.str(),
                ::testing::HasSubstr("has the Guid 11111111-2222-4333-8444-555555555555 of mission " + first.string()));
    // The third entry is still examined and numbered 3 after the earlier fault, so one run reports
    // both problems.
    EXPECT_THAT(_err.str(), ::testing::HasSubstr("Torn.json: mission 3 (Torn): cannot be read"));
}

}  // namespace
