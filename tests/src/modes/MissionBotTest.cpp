#include "src/modes/MissionBot.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/modes/GameMissionSetting.h"

namespace {

using Core::Game::Mission::GameMissionSetting;
using Core::Game::Mission::Bot::BotRun;
using Core::Game::Mission::Bot::MissionBot;

// A 3 x 3 board whose two 2s on the bottom row merge at the first swipe along it, with a unit and tiles per case.
std::shared_ptr<GameMissionSetting> Mission(const std::string& extraUnit, const std::string& tiles,
                                            const std::string& tasks, const std::string& limits) {
    auto mission = std::make_shared<GameMissionSetting>();
    mission->Read(nlohmann::ordered_json::parse(R"({
      "GameConfig": { "Width": 3, "Height": 3, "SpawnUnitSetting": [ { "value": 32, "percentageSpawn": 100.0 } ],
        "UnitMaxScore": 1024, "MultipleCoefficient": 2,
        "CustomSpawn": [ { "Score": 2, "X": 0, "Y": 0, "StageClean": 0, "attributes": 0 },
                         { "Score": 2, "X": 1, "Y": 0, "StageClean": 0, "attributes": 0 })" +
                                                extraUnit + R"( ],
        "CustomTiles": [)" + tiles + R"(] },
      "Guid": "g", "Tasks": [)" + tasks + R"(], "LimitationsData": [)" +
                                                limits + R"(] })"));
    return mission;
}

struct Case {
    const char* name;
    std::shared_ptr<GameMissionSetting> mission;
    bool won;
    int swipes;
    const char* end;
};

TEST(MissionBot, PlaysTheBoardRulesAndTheGoalsTurnByTurn) {
    const Case cases[] = {
        // The merge lands beside a broken unit of stage 0 and knocks it down.
        {"cleaning",
         Mission(R"(, { "Score": 64, "X": 2, "Y": 1, "StageClean": 0, "attributes": 8 })", "",
                 R"({ "type": 3, "targetValue": 0, "amount": 1 })", R"({ "Type": 2, "TargetValue": 5 })"),
         true, 1, ""},
        // Two landings are needed for a stage-1 unit; one shift is allowed, so the run ends by its steps.
        {"sturdier",
         Mission(R"(, { "Score": 64, "X": 2, "Y": 1, "StageClean": 1, "attributes": 8 })", "",
                 R"({ "type": 3, "targetValue": 0, "amount": 1 })", R"({ "Type": 2, "TargetValue": 1 })"),
         false, 1, "steps"},
        // The build goal hears the last allowed shift before the limit does.
        {"last shift",
         Mission("", "", R"({ "type": 1, "targetValue": 4, "amount": 1 })", R"({ "Type": 2, "TargetValue": 1 })"), true,
         1, ""},
        // The spawned 32s are never merged units: a build of 32 within two shifts cannot count them.
        {"spawned",
         Mission("", "", R"({ "type": 1, "targetValue": 32, "amount": 1 })", R"({ "Type": 2, "TargetValue": 2 })"),
         false, 2, "steps"},
        // One second at two swipes a second leaves two swipes; a balloon unit far from an equal one stays.
        {"time",
         Mission(R"(, { "Score": 8, "X": 1, "Y": 2, "StageClean": 0, "attributes": 32 })", "",
                 R"({ "type": 4, "targetValue": 0, "amount": 1 })", R"({ "Type": 1, "TargetValue": 1 })"),
         false, 2, "time"},
        // A countdown too long to count in swipes is played as the swipes an int holds, not wrapped below zero.
        {"long countdown",
         Mission("", "", R"({ "type": 1, "targetValue": 4, "amount": 1 })",
                 R"({ "Type": 1, "TargetValue": 1073741824 })"),
         true, 1, ""},
        // The bot's judgement of a build goal costs the units it misses at once, however many that is.
        {"huge amount",
         Mission("", "", R"({ "type": 1, "targetValue": 4, "amount": 2147483647 })",
                 R"({ "Type": 2, "TargetValue": 2 })"),
         false, 2, "steps"},
    };
    for (const Case& test : cases) {
        const BotRun run = MissionBot::Play(test.mission, 7);
        EXPECT_EQ(run.won, test.won) << test.name;
        EXPECT_EQ(run.swipes, test.swipes) << test.name;
        EXPECT_EQ(run.end, test.end) << test.name;
    }
}

TEST(MissionBot, ATileClearsUnderTheMergeThatLandsOnIt) {
    const std::string tasks = R"({ "type": 5, "targetValue": 0, "amount": 1 })";
    const std::string limits = R"({ "Type": 2, "TargetValue": 3 })";
    const BotRun under =
        MissionBot::Play(Mission("", R"({ "attributes": 1, "x": 2, "y": 0, "stageClean": 3 })", tasks, limits), 3);
    EXPECT_TRUE(under.won);
    EXPECT_EQ(under.swipes, 1);
    // A plain custom ground tile is nothing to clear: the goal is met at the first turn.
    const BotRun plain =
        MissionBot::Play(Mission("", R"({ "attributes": 0, "x": 0, "y": 2, "stageClean": 0 })", tasks, limits), 3);
    EXPECT_TRUE(plain.won);
    EXPECT_EQ(plain.swipes, 1);
}

}  // namespace
