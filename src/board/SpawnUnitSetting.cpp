/*
 * Writes and reads one spawn row as a JSON object with two keys; reading resets the row first, so
 * a missing key gives 0 and not the old value.
 */
#include "src/board/SpawnUnitSetting.h"

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"

namespace Core::Game {

void to_json(nlohmann::ordered_json& json, const SpawnUnitSetting& setting) {
    json = nlohmann::ordered_json::object();
    json["value"] = setting.value;
    json["percentageSpawn"] = setting.percentageSpawn;
}

void from_json(const nlohmann::ordered_json& json, SpawnUnitSetting& setting) {
    setting = SpawnUnitSetting{};
    setting.value = Engine::AuthoredJson::WholeNumber(json, "value", 0);
    setting.percentageSpawn = Engine::AuthoredJson::Number(json, "percentageSpawn", 0.0f);
}

}  // namespace Core::Game
