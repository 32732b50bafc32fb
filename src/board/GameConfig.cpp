/*
 * Maps a board configuration to JSON and back under the same key names. Both directions must be
 * changed together when a field is added, or its value is lost on a round trip. Enumerations are
 * stored as integers, so renumbering their members changes the meaning of existing settings.
 */
#include "src/board/GameConfig.h"

#include <nlohmann/json.hpp>

namespace Core::Game {

namespace {

template <typename T>
void ReadIfPresent(const nlohmann::ordered_json& json, const char* key, T& field) {
    // A missing or null key leaves the field as it was; a value of the wrong type makes get_to
    // throw.
    if (const auto it = json.find(key); it != json.end() && !it->is_null()) it->get_to(field);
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
    // Starting with an array writes an empty list as [] rather than null. This key comes last
    // because ordered_json keeps its members in a vector, where another insertion could move the
    // element this reference points to.
    auto& boosters = json["excludeBoosters"] = nlohmann::ordered_json::array();
    for (const BoosterType booster : config.excludeBoosters) boosters.push_back(static_cast<int>(booster));
}

void from_json(const nlohmann::ordered_json& json, GameConfig& config) {
    // The reset gives absent keys their defaults and empties excludeBoosters, which is appended to
    // below and would otherwise keep old entries.
    config = GameConfig{};
    config.GameType = static_cast<GameType>(json.value("GameType", 0));
    ReadIfPresent(json, "Width", config.Width);
    ReadIfPresent(json, "Height", config.Height);
    ReadIfPresent(json, "StartSpawnUnitSetting", config.StartSpawnUnitSetting);
    ReadIfPresent(json, "SpawnUnitSetting", config.SpawnUnitSetting);
    ReadIfPresent(json, "SpawnScore", config.SpawnScore);
    ReadIfPresent(json, "UnitMaxScore", config.UnitMaxScore);
    ReadIfPresent(json, "MultipleCoefficient", config.MultipleCoefficient);
    ReadIfPresent(json, "CustomSpawn", config.CustomSpawn);
    ReadIfPresent(json, "CustomTiles", config.CustomTiles);
    // Anything but an array counts as no exclusions, but an element that is not a number throws.
    if (const auto it = json.find("excludeBoosters"); it != json.end() && it->is_array())
        for (const auto& booster : *it) config.excludeBoosters.push_back(static_cast<BoosterType>(booster.get<int>()));
}

}  // namespace Core::Game
