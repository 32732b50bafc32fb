/*
 * Runs the mission checker on small JSON missions written to a temporary folder, and on the
 * authored mission list, and compares its result and its messages. The fixture writes missions and
 * lists, passes one file to the checker and keeps the two output streams for the assertions. The
 * failing cases start from a mission that passes and change little, so that a fault can be tied to
 * the change. The ramp rules are also judged directly on hand-made rows, without files or play.
 * Expected messages are spelled out here, so rewording one in the checker means updating these
 * tests.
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
    // The guid is spliced in between two raw strings. Going by the messages expected below, task
    // type 1 is a build goal and 2 a score goal, 3, 4 and 5 clear rubble, balloons and cracked
    // tiles, while limitation type 1 is time and 2 is steps. Tests edit this mission by key and
    // index, so moving or removing a field here breaks them.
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

// Gives each test a folder of its own with a Missions subfolder, the layout that the paths inside
// a mission list refer to.
class MissionCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests run at the same time in separate
        // processes do not delete each other's files.
        _root = std::filesystem::temp_directory_path() /
                ("missioncheck-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left; it does nothing when the
        // folder is absent.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Missions");
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    // Returns the full path, which the checker's messages are compared with. An existing file of
    // the same name is replaced.
    std::filesystem::path Write(const std::string& name, const Json& json) {
        auto path = _root / "Missions" / (name + ".json");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the checker opens it.
        std::ofstream(path) << json.dump(2);
        return path;
    }
    // Writes a list that names missions without the .json ending, as in "Missions/Good". The order
    // given decides the numbers in messages, starting at 1. The mission files have to be written
    // separately, and each call overwrites the previous list.
    std::filesystem::path List(const std::vector<std::string>& names) {
        Json list{{"settings", Json::array()}};
        for (const auto& name : names) list["settings"].push_back("Missions/" + name);
        return Write("MissionList", list);
    }
    // Empties both streams first, so assertions after a call see the output of that call alone.
    // Expected texts such as "none of 4 runs" depend on the default seed count.
    bool Run(const std::filesystem::path& file, int seeds = 4) {
        _out.str({});
        _err.str({});
        return MissionCheck::Run(file, seeds, _out, _err);
    }

    std::filesystem::path _root;
    std::ostringstream _out;
    std::ostringstream _err;
};

// Reads the project's own missions rather than the temporary folder. Both outputs are printed on
// failure, so the log shows which mission broke which rule.
TEST_F(MissionCheckTest, TheAuthoredMissionsAreSoundAndEachIsWonOnSomeSeed) {
    EXPECT_TRUE(Run(std::filesystem::path(ISOMERGE_SOURCE_ASSETS) / "Missions" / "MissionList.json",
                    MissionCheck::DefaultSeeds))
        << _err.str() << _out.str();
    EXPECT_EQ(_err.str(), "");
    EXPECT_THAT(_out.str(), ::testing::HasSubstr("2 swipes per second"));
    // The list has to reach mission 41; the trailing space stops a longer number such as 410 from
    // matching.
    EXPECT_THAT(_out.str(), ::testing::HasSubstr("mission 41 "));
}

TEST_F(MissionCheckTest, ASoundMissionPassesAloneAndInAList) {
    const auto file = Write("Good", SoundMission());
    EXPECT_TRUE(Run(file)) << _err.str();
    EXPECT_TRUE(Run(List({"Good"}))) << _err.str();
    // Only a list gives a mission its number, and the streams now hold the list run, not the run
    // of the single file before it.
    EXPECT_THAT(_out.str(), ::testing::HasSubstr("mission 1 (Good)"));
    EXPECT_THAT(_out.str(), ::testing::HasSubstr("100%"));
    // One second at two swipes a second still leaves the one swipe this mission needs.
    Json timed = SoundMission();
    timed["LimitationsData"][0] = Json::parse(R"({ "Type": 1, "TargetValue": 1 })");
    EXPECT_TRUE(Run(Write("Timed", timed))) << _err.str();
}

// One way to spoil the sound mission. The name is also used as the file name and so appears in the
// message; rule is the text expected directly after it.
struct Broken {
    const char* name;
    std::function<void(Json&)> change;
    const char* rule;
};

// Every case changes a fresh copy of the sound mission, and the change must trigger one fault
// only. A new case therefore has to leave all other rules satisfied.
TEST_F(MissionCheckTest, EachBrokenDefinitionFailsForItsOwnReasonNamingFileMissionAndRule) {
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
        {"ZeroAmount", [](Json& m) { m["Tasks"][0]["amount"] = 0; }, "build amount 0 (from 1 to 99)"},
        {"HugeAmount", [](Json& m) { m["Tasks"][0]["amount"] = 2147483647; }, "build amount 2147483647 (from 1 to 99)"},
        {"HugeBoard", [](Json& m) { m["GameConfig"]["Width"] = 100000; },
         "board of 100000 x 3 (each side from 1 to 8)"},
        {"ManySteps", [](Json& m) { m["LimitationsData"][0]["TargetValue"] = 100000; },
         "Steps limit of 100000 (at most 300)"},
        {"LongCountdown",
         [](Json& m) { m["LimitationsData"][0] = Json::parse(R"({ "Type": 1, "TargetValue": 1073741824 })"); },
         "Time limit of 1073741824 (at most 300)"},
        {"LongSpawnTable",
         [](Json& m) {
             // The mission already has one entry, so 16 copies make 17, one more than allowed.
             for (int i = 0; i < 16; ++i)
                 m["GameConfig"]["SpawnUnitSetting"].push_back(m["GameConfig"]["SpawnUnitSetting"][0]);
         },
         "a spawn table of more than 16 entries"},
        // Without spawns the two 2s merge once into a 4: 4 points, and at most twice that with a combo.
        {"ScoreOutOfReach",
         [](Json& m) {
             m["GameConfig"]["SpawnUnitSetting"] = Json::array();
             m["Tasks"][0] = Json::parse(R"({ "type": 2, "targetValue": 1000000, "amount": 1 })");
         },
         "score target 1000000 cannot be reached: the board's units and limits make at most 8"},
        {"TwoTilesOnACell",
         [](Json& m) {
             // The cell (2, 2) lies on the 3 x 3 board and away from the two preset units, so
             // sharing the cell is the only fault.
             const Json tile = Json::parse(R"({ "attributes": 0, "x": 2, "y": 2, "stageClean": 0 })");
             m["GameConfig"]["CustomTiles"] = Json::array({tile, tile});
         },
         "two tiles at (2, 2)"},
        {"RubbleMiscounted",
         [](Json& m) {
             // Adds one piece of rubble on a free cell, while the goal added next claims 0.
             m["GameConfig"]["CustomSpawn"].push_back(
                 Json::parse(R"({ "Score": 0, "X": 2, "Y": 2, "StageClean": 0, "attributes": 8 })"));
             m["Tasks"].push_back(Json::parse(R"({ "type": 3, "targetValue": 0, "amount": 1 })"));
         },
         "targetValue 0 for the rubble, but the board starts with 1"},
        {"TilesMiscounted",
         [](Json& m) {
             // One cracked tile on the board against a goal that claims 2.
             m["GameConfig"]["CustomTiles"].push_back(
                 Json::parse(R"({ "attributes": 1, "x": 2, "y": 2, "stageClean": 0 })"));
             m["Tasks"].push_back(Json::parse(R"({ "type": 5, "targetValue": 2, "amount": 1 })"));
         },
         "targetValue 2 for the cracked ground tiles, but the board starts with 1"},
        {"NoBalloons",
         [](Json& m) { m["Tasks"].push_back(Json::parse(R"({ "type": 4, "targetValue": 0, "amount": 1 })")); },
         "a goal to clear the balloons on a board that starts without any"},
        {"OffTheChain", [](Json& m) { m["Tasks"][0]["targetValue"] = 12; }, "build target 12 cannot be reached"},
        {"PastTheMaximum", [](Json& m) { m["GameConfig"]["UnitMaxScore"] = 2; }, "build target 4 cannot be reached"},
        {"NoGrowth", [](Json& m) { m["GameConfig"]["MultipleCoefficient"] = 1; }, "build target 4 cannot be reached"},
        {"Unwinnable",
         [](Json& m) {
             // 512 is 2 doubled eight times and lies below the maximum of 1024, so the build
             // target itself is reachable. Only playing shows that the limit is too tight.
             m["Tasks"][0]["targetValue"] = 512;
             m["LimitationsData"][0]["TargetValue"] = 3;
         },
         "the bot won none of 4 runs within its limits (steps 4)"},
    };
    for (const Broken& broken : cases) {
        Json mission = SoundMission();
        broken.change(mission);
        const auto file = Write(broken.name, mission);
        EXPECT_FALSE(Run(List({broken.name}))) << broken.name;
        // The list holds just this mission, so its number is 1. Matching the path, number, name
        // and rule as one string also checks their order.
        EXPECT_THAT(_err.str(),
                    ::testing::HasSubstr(file.string() + ": mission 1 (" + broken.name + "): " + broken.rule))
            << broken.name;
        // Its own reason only: one fault, and a faulty mission is not played.
        const std::string faults = _err.str();
        // Each fault ends in one newline, so counting newlines counts faults.
        EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 1) << broken.name << ": " << faults;
    }
}

// Both missions keep the default Guid. The message has to carry the path of the later file and
// name the earlier one as the holder, and the unreadable third file must still be reported in the
// same run.
TEST_F(MissionCheckTest, TwoMissionsWithOneGuidAndAnUnreadableFileAreNamed) {
    const auto first = Write("First", SoundMission());
    const auto second = Write("Second", SoundMission());
    // Cut off after a key, so parsing fails. It is written directly because Write can only produce
    // valid JSON.
    std::ofstream(_root / "Missions" / "Torn.json") << "{ \"GameConfig\": ";
    EXPECT_FALSE(Run(List({"First", "Second", "Torn"})));
    EXPECT_THAT(_err.str(), ::testing::HasSubstr(second.string()));
    EXPECT_THAT(_err.str(),
                ::testing::HasSubstr("has the Guid 11111111-2222-4333-8444-555555555555 of mission " + first.string()));
    EXPECT_THAT(_err.str(), ::testing::HasSubstr("Torn.json: mission 3 (Torn): cannot be read"));
}

TEST_F(MissionCheckTest, TheSeedsAreBoundedAndATornFileIsNamedByItself) {
    const auto file = Write("Good", SoundMission());
    // One below the range, one above it, and the largest 32-bit int.
    for (const int seeds : {0, MissionCheck::MaxSeeds + 1, 2147483647}) {
        EXPECT_FALSE(Run(file, seeds)) << seeds;
        EXPECT_THAT(_err.str(), ::testing::HasSubstr("from 1 to " + std::to_string(MissionCheck::MaxSeeds)));
        EXPECT_EQ(_out.str(), "") << "nothing is played";
    }
    // The upper bound itself is allowed.
    EXPECT_TRUE(Run(file, MissionCheck::MaxSeeds)) << _err.str();

    const auto torn = _root / "Missions" / "Torn.json";
    std::ofstream(torn) << "{ \"GameConfig\": ";
    // Passed directly, the file has no place in a list, so the message has no mission number and
    // must not call the file a mission list.
    EXPECT_FALSE(Run(torn));
    EXPECT_THAT(_err.str(), ::testing::StartsWith(torn.string() + ": cannot be read: "));
    EXPECT_THAT(_err.str(), ::testing::Not(::testing::HasSubstr("mission list")));
}

// Feeds rows straight to JudgeRamp: the mission's number, its label, the percentage of seeds won
// and whether it was won at all.
TEST(MissionCheckRamp, EachRuleNamesTheMissionThatBreaksItAndTheFiguresSumTheListUp) {
    using Row = MissionCheck::RampRow;
    struct RampCase {
        const char* name;
        std::vector<Row> rows;
        // The expected faults pair a message with the row's index in rows, counted from 0, not
        // with the mission number: index 1 is m12 in a case that starts at m11.
        std::vector<std::pair<std::size_t, std::string>> faults;
    };
    // Figures are chosen so that a case breaks one rule at most. The drop from 60 to 25 is 35
    // points, within the 40 allowed, so only the 30% floor is broken. Steps count between
    // neighbouring numbers only: from 11 to 13 a drop of 50 passes.
    const RampCase cases[] = {
        {"a ramp", {{1, "m1", 100, true}, {2, "m2", 85, true}, {11, "m11", 45, true}}, {}},
        {"an easy mission below 80%",
         {{1, "m1", 100, true}, {2, "m2", 75, true}},
         {{1, "won on 75% of the seeds, below the 80% each of the first 10 missions needs"}}},
        {"a wall later on",
         {{11, "m11", 60, true}, {12, "m12", 25, true}},
         {{1, "won on 25% of the seeds, below the 30% every mission needs"}}},
        {"a step of 45",
         {{11, "m11", 100, true}, {12, "m12", 55, true}},
         {{1, "45 points harder than m11 (at most 40)"}}},
        {"a step of exactly 40", {{11, "m11", 100, true}, {12, "m12", 60, true}}, {}},
        // A mission won on no seed has its own fault; it neither breaks the ramp nor sets the next one's step.
        {"an unwon mission between", {{11, "m11", 100, true}, {12, "m12", 0, false}, {13, "m13", 50, true}}, {}},
        {"a gap in the list", {{11, "m11", 100, true}, {13, "m13", 50, true}}, {}},
    };
    for (const RampCase& test : cases) {
        const auto verdict = MissionCheck::JudgeRamp(test.rows);
        EXPECT_EQ(verdict.faults, test.faults) << test.name;
    }
    // The drops are 15 and 40 points, so m11 sets the largest step. It also has the lowest figure
    // overall, but as number 11 it is left out of the first ten, where m10 is lowest.
    const auto figures = MissionCheck::JudgeRamp({{9, "m9", 100, true}, {10, "m10", 85, true}, {11, "m11", 45, true}});
    EXPECT_EQ(figures.figures,
              "Ramp: the first 10 missions at least 80% (lowest m10 at 85%); every mission at least 30% (lowest m11 at "
              "45%); at most 40 points harder than the one before (largest 40 points, m11)");
}

TEST_F(MissionCheckTest, AListThatBreaksTheRampFailsAndPrintsItsFigures) {
    // The bot wins the sound mission on every seed, and an 8 within four shifts on 6 of 20.
    Json hard = SoundMission("22222222-2222-4333-8444-555555555555");
    hard["Tasks"][0]["targetValue"] = 8;
    hard["LimitationsData"][0]["TargetValue"] = 4;
    // Both missions go into one list, so they need different Guids; a shared one would add a fault
    // of its own to the exact output below.
    Write("Easy", SoundMission());
    const auto file = Write("Hard", hard);
    // Uses 20 seeds because the expected percentages were worked out for that count: 6 wins of 20
    // make 30%, and 100 - 30 gives the step of 70.
    EXPECT_FALSE(Run(List({"Easy", "Hard"}), 20));
    // Compared as a whole, so the order matters too: the fault for the low win rate comes before
    // the one for the step, and the easy mission has none.
    EXPECT_EQ(_err.str(),
              file.string() +
                  ": mission 2 (Hard): won on 30% of the seeds, below the 80% each of the first 10 missions "
                  "needs\n" +
                  file.string() + ": mission 2 (Hard): 70 points harder than mission 1 (Easy) (at most 40)\n");
    EXPECT_THAT(_out.str(), ::testing::HasSubstr("(largest 70 points, mission 2 (Hard))"));
    // The same mission alone is no list and has no ramp to keep.
    EXPECT_TRUE(Run(file, 20)) << _err.str();
    EXPECT_THAT(_out.str(), ::testing::Not(::testing::HasSubstr("Ramp:")));
}

}  // namespace
