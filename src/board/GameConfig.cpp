/*
 * Turns a board configuration into JSON and back through the two functions that nlohmann's library
 * finds by argument type. Both use the same key strings, so a renamed or added field has to change
 * in both. Enumerations travel as integers, while the unit, tile and spawn lists go element by
 * element through their types' own conversions.
 */
#include "src/board/GameConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"

namespace Core::Game {

namespace {

using Engine::AuthoredJson;

// Appends without clearing, so the caller must pass an empty list.
template <typename T>
void ReadList(const nlohmann::ordered_json& json, const char* key, std::vector<T>& list) {
    AuthoredJson::ForEach(json, key,
                          [&list](const nlohmann::ordered_json& element) { list.push_back(element.get<T>()); });
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const GameConfig& config) {
    json = nlohmann::ordered_json::object();
    json["GameType"] = static_cast<int>(config.GameType);
    json["Width"] = config.Width;
    json["Height"] = config.Height;
    json["StartSpawnUnitSetting"] = config.StartSpawnUnitSetting;
    json["SpawnUnitSetting"] = config.SpawnUnitSetting;
    json["SpawnScore"] = config.SpawnScore;
    json["UnitMaxScore"] = config.UnitMaxScore;
    json["MultipleCoefficient"] = config.MultipleCoefficient;
    json["CustomSpawn"] = config.CustomSpawn;
    json["CustomTiles"] = config.CustomTiles;
    // This must stay the last key: ordered_json keeps its members in a vector, so adding another
    // key could move them and leave this reference dangling.
    auto& boosters = json["excludeBoosters"] = nlohmann::ordered_json::array();
    for (const BoosterType booster : config.excludeBoosters) boosters.push_back(static_cast<int>(booster));
}

void from_json(const nlohmann::ordered_json& json, GameConfig& config) {
    // The reset empties the lists that the reads below append to; without it, reading twice into
    // one object would double them.
    config = GameConfig{};
    config.GameType = static_cast<GameType>(AuthoredJson::WholeNumber(json, "GameType", 0));
    config.Width = AuthoredJson::WholeNumber(json, "Width", 0);
    config.Height = AuthoredJson::WholeNumber(json, "Height", 0);
    ReadList(json, "StartSpawnUnitSetting", config.StartSpawnUnitSetting);
    ReadList(json, "SpawnUnitSetting", config.SpawnUnitSetting);
    config.SpawnScore = AuthoredJson::WholeNumber(json, "SpawnScore", 0);
    config.UnitMaxScore = AuthoredJson::WholeNumber(json, "UnitMaxScore", 0);
    config.MultipleCoefficient = AuthoredJson::WholeNumber(json, "MultipleCoefficient", 0);
    ReadList(json, "CustomSpawn", config.CustomSpawn);
    ReadList(json, "CustomTiles", config.CustomTiles);
    AuthoredJson::ForEach(json, "excludeBoosters", [&config](const nlohmann::ordered_json& booster) {
        config.excludeBoosters.push_back(static_cast<BoosterType>(AuthoredJson::WholeNumberOf(booster, "")));
    });
}

}  // namespace Core::Game
