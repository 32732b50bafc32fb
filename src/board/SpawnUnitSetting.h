#pragma once

#include <nlohmann/json.hpp>

namespace Core::Game {

// One row of a spawn table: the value to place and its chance in percent.
struct SpawnUnitSetting {
    int value = 0;
    float percentageSpawn = 0.0f;

    bool operator==(const SpawnUnitSetting&) const = default;
};

template <typename Json>
void to_json(Json& json, const SpawnUnitSetting& setting) {
    json = Json::object();
    json["value"] = setting.value;
    json["percentageSpawn"] = setting.percentageSpawn;
}

template <typename Json>
void from_json(const Json& json, SpawnUnitSetting& setting) {
    setting.value = json.value("value", 0);
    setting.percentageSpawn = json.value("percentageSpawn", 0.0f);
}

}  // namespace Core::Game
