/*
 * Checks how mission JSON becomes a GameMissionSetting and how that record pays gems for stars.
 * The two refusal tests start from one good document, overwrite a single place through a JSON
 * pointer, and look for the asset path and the field in the exception's text, so each case is
 * wrong in one spot. The test of numbers written with a point takes the same document down the
 * accepting path. The gem test uses no JSON and fills the reward table directly.
 */
#include "src/modes/GameMissionSetting.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Core::Game::Mission {
namespace {

using Json = nlohmann::ordered_json;

// Every kind of whole number a mission file holds, each once.
Json Mission() {
    // Parsed anew on each call, so a case can spoil its copy freely. The pointers in the tables
    // below index into these lists: /GameConfig/SpawnUnitSetting/1/value needs a second entry and
    // /gemReward/2 a third. Shortening a list would not make the pointer fail, because operator[]
    // creates a missing place.
    return Json::parse(R"({
      "GameConfig": { "GameType": 1, "Width": 4, "Height": 4, "SpawnScore": 2, "UnitMaxScore": 2048,
        "MultipleCoefficient": 2, "StartSpawnUnitSetting": [ { "value": 2, "percentageSpawn": 100 } ],
        "SpawnUnitSetting": [ { "value": 2, "percentageSpawn": 90 }, { "value": 4, "percentageSpawn": 10 } ],
        "CustomSpawn": [ { "Score": 2, "X": 1, "Y": 1, "StageClean": 0, "attributes": 0 } ],
        "CustomTiles": [ { "attributes": 1, "x": 0, "y": 1, "stageClean": 2 } ], "excludeBoosters": [ 1 ] },
      "Guid": "guid-a",
      "Tasks": [ { "type": 1, "targetValue": 16, "amount": 2 } ],
      "LimitationsData": [ { "Type": 2, "TargetValue": 10 } ],
      "gemReward": [1, 2, 3],
      "tutorialMissionData": { "steps": [ { "key": "Swipe", "arrowView": "", "canSkip": true, "actionType": 1 } ] }
    })");
}

std::string RefusalOf(const Json& json) {
    // Catching std::exception ties the tests to the message and not to the thrown type.
    try {
        (void)GameMissionSetting::FromJson(json, "Missions/Broken");
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(GameMissionSetting, AWholeNumberTheFieldCannotHoldIsRefusedNamingTheFileTheFieldAndTheValue) {
    const struct {
        const char* pointer;  // where in the file
        const char* field;    // as the message names it
    } fields[] = {
        {"/GameConfig/GameType", "GameConfig.GameType"},
        {"/GameConfig/Width", "GameConfig.Width"},
        {"/GameConfig/Height", "GameConfig.Height"},
        {"/GameConfig/SpawnScore", "GameConfig.SpawnScore"},
        {"/GameConfig/UnitMaxScore", "GameConfig.UnitMaxScore"},
        {"/GameConfig/MultipleCoefficient", "GameConfig.MultipleCoefficient"},
        {"/GameConfig/StartSpawnUnitSetting/0/value", "GameConfig.StartSpawnUnitSetting[0].value"},
        {"/GameConfig/SpawnUnitSetting/1/value", "GameConfig.SpawnUnitSetting[1].value"},
        {"/GameConfig/CustomSpawn/0/Score", "GameConfig.CustomSpawn[0].Score"},
        {"/GameConfig/CustomSpawn/0/X", "GameConfig.CustomSpawn[0].X"},
        {"/GameConfig/CustomSpawn/0/attributes", "GameConfig.CustomSpawn[0].attributes"},
        {"/GameConfig/CustomTiles/0/attributes", "GameConfig.CustomTiles[0].attributes"},
        {"/GameConfig/CustomTiles/0/x", "GameConfig.CustomTiles[0].x"},
        {"/GameConfig/CustomTiles/0/y", "GameConfig.CustomTiles[0].y"},
        {"/GameConfig/CustomTiles/0/stageClean", "GameConfig.CustomTiles[0].stageClean"},
        {"/GameConfig/excludeBoosters/0", "GameConfig.excludeBoosters[0]"},
        {"/Tasks/0/type", "Tasks[0].type"},
        {"/Tasks/0/targetValue", "Tasks[0].targetValue"},
        {"/Tasks/0/amount", "Tasks[0].amount"},
        {"/LimitationsData/0/Type", "LimitationsData[0].Type"},
        {"/LimitationsData/0/TargetValue", "LimitationsData[0].TargetValue"},
        {"/gemReward/2", "gemReward[2]"},
        {"/tutorialMissionData/steps/0/actionType", "tutorialMissionData.steps[0].actionType"},
    };
    // A fraction, past 32 bits (once read as 4), past an int, past 64 bits, and two that overflow a cast to int.
    const char* values[] = {"4.5", "4294967300", "1e10", "1e300", "2.2e36", "-3000000000"};
    for (const auto& field : fields) {
        for (const char* value : values) {
            SCOPED_TRACE(std::string(field.pointer) + " = " + value);
            // A fresh document for each pair: a bad value left from an earlier pair could be
            // refused first, and the message would then name that field.
            Json json = Mission();
            // Parsing keeps the kind of number as written: 4294967300 is stored as an integer,
            // 1e10 as a floating-point number, so every field meets both kinds.
            json[Json::json_pointer(field.pointer)] = Json::parse(value);
            const std::string refusal = RefusalOf(json);
            EXPECT_NE(refusal.find("Missions/Broken"), std::string::npos) << refusal;
            // The expected value is printed by dump() and not taken from the table, since the two
            // spellings can differ: 1e10 in Width is expected as "GameConfig.Width is
            // 10000000000.0".
            EXPECT_NE(refusal.find(std::string(field.field) + " is " + json[Json::json_pointer(field.pointer)].dump()),
                      std::string::npos)
                << refusal;
        }
    }
}

TEST(GameMissionSetting, AFieldOfTheWrongKindIsRefusedNamingIt) {
    const struct {
        const char* pointer;
        // JSON text, parsed before use, so a string needs its own inner quotes, and the 1 given to
        // canSkip is a number and not true.
        const char* value;
        // A fragment that must occur in the refusal, as exact as the case needs: percentageSpawn
        // asks for the field alone, Guid for field and value, the list and object cases also for
        // the kind expected.
        const char* message;
    } cases[] = {
        {"/GameConfig/SpawnUnitSetting/0/percentageSpawn", "1e300", "GameConfig.SpawnUnitSetting[0].percentageSpawn"},
        {"/GameConfig/CustomTiles/0", "7", "GameConfig.CustomTiles[0] is 7, not an object"},
        {"/GameConfig/CustomTiles", "{}", "GameConfig.CustomTiles is {}, not a list"},
        {"/Tasks/0", "\"Build\"", "Tasks[0] is \"Build\", not an object"},
        {"/tutorialMissionData/steps/0/canSkip", "1", "tutorialMissionData.steps[0].canSkip is 1"},
        {"/tutorialMissionData/steps/0/key", "5", "tutorialMissionData.steps[0].key is 5"},
        {"/Guid", "12", "Guid is 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        Json json = Mission();
        // Replaces the whole subtree at the pointer: with {} at CustomTiles the tile inside is
        // gone, and the container itself is what gets refused.
        json[Json::json_pointer(c.pointer)] = Json::parse(c.value);
        const std::string refusal = RefusalOf(json);
        EXPECT_NE(refusal.find("Missions/Broken"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.message), std::string::npos) << refusal;
    }
}

TEST(GameMissionSetting, WholeNumbersWrittenWithAPointAreReadAsTheyStand) {
    Json json = Mission();
    // A double literal is stored as a floating-point number, which an int literal would not be.
    // 5.0 has no fraction and fits the field, so it is accepted where 4.5 is refused.
    json["GameConfig"]["Width"] = 5.0;
    json["Tasks"][0]["amount"] = 3.0;
    const auto setting = GameMissionSetting::FromJson(json, "Missions/Fine");
    EXPECT_EQ(setting->GameConfig.Width, 5);
    EXPECT_EQ(setting->Tasks[0].amount, 3);
    EXPECT_EQ(setting->GameConfig.excludeBoosters, std::vector<BoosterType>{BoosterType::Undo});
}

// The table is cumulative: a first win is paid its entry, a better best only the step up from the old entry.
TEST(GameMissionSetting, AWinEarnsTheGemsOfItsStarsLessThoseOfTheBestBefore) {
    GameMissionSetting setting;
    setting.gemReward = {10, 25, 50};
    const struct {
        int previous;
        int stars;
        // Empty when nothing is due: no step up (2 to 2, 3 to 1), no stars, four stars against a
        // table of three, or a previous best of -1. Otherwise 1 to 3 pays 50 - 10 = 40, and 0 to 3
        // the full 50.
        std::optional<int> gems;
    } cases[] = {
        {0, 1, 10},
        {0, 2, 25},
        {0, 3, 50},
        {1, 2, 15},
        {1, 3, 40},
        {2, 3, 25},
        {2, 2, std::nullopt},
        {3, 1, std::nullopt},
        {0, 0, std::nullopt},
        {2, 4, std::nullopt},
        {-1, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.previous) + " to " + std::to_string(c.stars));
        EXPECT_EQ(setting.GemsEarned(c.previous, c.stars), c.gems);
    }
}

}  // namespace
}  // namespace Core::Game::Mission
