#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Core::Game {

// One row of a spawn table: the value to place and its chance in percent.
struct SpawnUnitSetting {
    int value = 0;
    float percentageSpawn = 0.0f;

    bool operator==(const SpawnUnitSetting&) const = default;
};

void to_json(nlohmann::ordered_json& json, const SpawnUnitSetting& setting);
void from_json(const nlohmann::ordered_json& json, SpawnUnitSetting& setting);

}  // namespace Core::Game
