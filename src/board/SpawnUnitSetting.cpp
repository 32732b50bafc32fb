/*
 * Converts one spawn row to and from a JSON object; on reading, an absent key gives zero and a key
 * of the wrong kind throws.
 */
#include "src/board/SpawnUnitSetting.h"

#include <nlohmann/json.hpp>

namespace Core::Game {

void to_json(nlohmann::ordered_json& json, const SpawnUnitSetting& setting) {
    json = nlohmann::ordered_json::object();
    json["value"] = setting.value;
    json["percentageSpawn"] = setting.percentageSpawn;
}

void from_json(const nlohmann::ordered_json& json, SpawnUnitSetting& setting) {
    setting.value = json.value("value", 0);
    setting.percentageSpawn = json.value("percentageSpawn", 0.0f);
}

}  // namespace Core::Game
