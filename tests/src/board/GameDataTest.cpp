/*
 * Pins the JSON form of a saved board and of the board settings, in both directions. Boards are
 * checked against literal strings and parsed back, with malformed lists expected to throw.
 * Settings are read from the asset and from a literal text, then written out again and compared as
 * JSON. ordered_json keeps keys in insertion order, where plain json would sort them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/BuildConfig.h"
#include "src/board/GameData.h"
#include "src/board/GameSetting.h"
#include "tests/src/board/BoardFixture.h"

namespace Core::Game {
namespace {

TEST(GameData, SavesUnitsInOrderWithTheirFiveKeysAndNoId) {
    // Create gives the unit an id, which the JSON leaves out; the copy read back therefore has an
    // empty one.
    GameUnitData unit = GameUnitDataFactory().Create();
    unit.Score = 4;
    unit.SetPosition({0, 1});
    unit.AddAttribute(GameUnitAttribute::IsMerged);
    const GameData data{std::vector<GameUnitData>{unit}};

    const nlohmann::ordered_json json = data;
    EXPECT_EQ(json.dump(), R"({"DataUnits":[{"Score":4,"X":0,"Y":1,"StageClean":0,"attributes":2}]})");

    const GameData back = json.get<GameData>();
    ASSERT_TRUE(back.DataUnits);
    ASSERT_EQ(back.DataUnits->size(), 1u);
    EXPECT_TRUE((*back.DataUnits)[0].Id().IsEmpty());
    EXPECT_FALSE(back == data) << "the id takes part in equality";
    unit.SetId({});
    EXPECT_TRUE(back == GameData{std::vector<GameUnitData>{unit}});
}

TEST(GameData, NoBoardAndAnEmptyBoardAreWrittenAlikeButCompareApart) {
    const GameData none;
    const GameData empty{std::vector<GameUnitData>{}};
    EXPECT_EQ(nlohmann::ordered_json(none).dump(), R"({"DataUnits":[]})");
    EXPECT_EQ(nlohmann::ordered_json(empty).dump(), R"({"DataUnits":[]})");
    // Reading the empty list gives an engaged optional, so a default GameData does not come back
    // as itself; HasUnits treats the two alike.
    EXPECT_TRUE(nlohmann::ordered_json::parse(R"({"DataUnits":[]})").get<GameData>().DataUnits.has_value());
    // The game always writes the list: a record without one is damaged rather than read as no board.
    for (const char* damaged :
         {"{}", R"({"DataUnits":null})", R"({"DataUnits":"x"})", R"({"DataUnits":{}})",
          R"({"DataUnits":[{"Score":1e300}]})", R"({"DataUnits":[{"X":2.5}]})", R"({"DataUnits":[7]})"}) {
        SCOPED_TRACE(damaged);
        // std::exception is the common base, so the JSON library's own errors and other standard
        // exceptions count alike.
        EXPECT_THROW(nlohmann::ordered_json::parse(damaged).get<GameData>(), std::exception);
    }

    EXPECT_TRUE(none == GameData{});
    EXPECT_TRUE(empty == GameData{std::vector<GameUnitData>{}});
    EXPECT_FALSE(none == empty);
    EXPECT_FALSE(none.HasUnits());
    EXPECT_FALSE(empty.HasUnits());
}

TEST(GameSetting, TheClassicBoardAssetFitsTheRules) {
    const auto setting = GameSetting::LoadFromFile(std::filesystem::path(Engine::BuildConfig::SourceDir) /
                                                   "assets/ClassicGameSetting.json");
    const GameConfig& config = setting->GameConfig;
    EXPECT_EQ(config.Width, 5);
    EXPECT_EQ(config.Height, 5);
    EXPECT_EQ(config.MultipleCoefficient, 2);
    ASSERT_FALSE(config.SpawnUnitSetting.empty());
    int sure = 0;
    // Each entry with a chance of 100 or more adds one; without such an entry a game could start
    // with no units.
    for (const auto& entry : config.StartSpawnUnitSetting) sure += entry.percentageSpawn >= 100.0f;
    // On 5 by 5 this allows at most 24 entries, so a free cell remains even if each of them
    // spawns.
    EXPECT_LT(static_cast<std::size_t>(config.StartSpawnUnitSetting.size()),
              static_cast<std::size_t>(config.Width * config.Height));
    EXPECT_GE(sure, 1);
    // Never reached: even one unit per cell, each double the last, stays far below it.
    EXPECT_GT(static_cast<long long>(config.UnitMaxScore), 4LL << (config.Width * config.Height));
    EXPECT_TRUE(config.CustomSpawn.empty());

    nlohmann::ordered_json written;
    setting->Write(written);
    GameSetting again;
    again.Read(written);
    // Compared as JSON, so a key that Read and Write both skip would pass here; the literal text
    // of the next test catches that.
    EXPECT_EQ(nlohmann::ordered_json(again.GameConfig), written["GameConfig"]);
}

TEST(GameSetting, ReadsAndWritesEveryFieldInItsOrder) {
    // Tiles spell their keys x, y and stageClean where units use X, Y and StageClean, and JSON
    // keys are case-sensitive.
    const char* text =
        R"({"GameConfig":{"GameType":1,"Width":4,"Height":6,"StartSpawnUnitSetting":[{"value":2,"percentageSpawn":100.0}],)"
        R"("SpawnUnitSetting":[{"value":2,"percentageSpawn":90.0},{"value":4,"percentageSpawn":100.0}],"SpawnScore":3,)"
        R"("UnitMaxScore":4096,"MultipleCoefficient":3,)"
        R"("CustomSpawn":[{"Score":8,"X":1,"Y":2,"StageClean":2,"attributes":8}],)"
        R"("CustomTiles":[{"attributes":1,"x":3,"y":5,"stageClean":4}],"excludeBoosters":[1,5]}})";
    GameSetting setting;
    setting.Read(nlohmann::ordered_json::parse(text));
    const GameConfig& config = setting.GameConfig;
    EXPECT_EQ(config.GameType, GameType::Mission);
    EXPECT_EQ(config.SpawnUnitSetting[1], (SpawnUnitSetting{4, 100.0f}));
    EXPECT_EQ(config.MultipleCoefficient, 3);
    ASSERT_EQ(config.CustomSpawn.size(), 1u);
    EXPECT_EQ(Testing::FormatUnit(config.CustomSpawn[0]), "8k2");
    ASSERT_EQ(config.CustomTiles.size(), 1u);
    EXPECT_TRUE(config.CustomTiles[0].HasAttribute(TileAttribute::Cleanable));
    EXPECT_EQ(config.excludeBoosters, (std::vector<BoosterType>{BoosterType::Undo, BoosterType::RandomPlacing}));

    nlohmann::ordered_json written;
    setting.Write(written);
    // Both sides are dumped to text so that key order counts, and the input is parsed first so
    // that numbers are formatted alike.
    EXPECT_EQ(written.dump(), nlohmann::ordered_json::parse(text).dump());
}

TEST(GameSetting, AMissingFileNamesItsPath) {
    try {
        GameSetting::LoadFromFile("/nonexistent/Board.json");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/Board.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace Core::Game
