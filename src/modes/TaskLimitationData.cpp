/*
 * Converts one limit to and from JSON.
 */
#include "src/modes/TaskLimitationData.h"

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"

namespace Core::Game::Mission {

void to_json(nlohmann::ordered_json& json, const TaskLimitationData& data) {
    json = nlohmann::ordered_json::object();
    json["Type"] = static_cast<int>(data.Type);
    json["TargetValue"] = data.TargetValue;
}

void from_json(const nlohmann::ordered_json& json, TaskLimitationData& data) {
    data = TaskLimitationData{};
    using Engine::AuthoredJson;
    // Both fields are required, so a record lacking either is refused instead of being read as a
    // limit of 0. The cast itself checks no range.
    data.Type = static_cast<LimitationType>(AuthoredJson::RequiredWholeNumber(json, "Type"));
    data.TargetValue = AuthoredJson::RequiredWholeNumber(json, "TargetValue");
}

}  // namespace Core::Game::Mission
