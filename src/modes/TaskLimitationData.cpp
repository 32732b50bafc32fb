/*
 * Converts a mission limit to and from JSON, with the type written as its number.
 */
#include "src/modes/TaskLimitationData.h"

#include <nlohmann/json.hpp>

namespace Core::Game::Mission {

void to_json(nlohmann::ordered_json& json, const TaskLimitationData& data) {
    json = nlohmann::ordered_json::object();
    json["Type"] = static_cast<int>(data.Type);
    json["TargetValue"] = data.TargetValue;
}

void from_json(const nlohmann::ordered_json& json, TaskLimitationData& data) {
    data = TaskLimitationData{};
    // Both keys are required, as at throws when one is absent. The number is cast as it stands and
    // need not name a member.
    data.Type = static_cast<LimitationType>(json.at("Type").get<int>());
    data.TargetValue = json.at("TargetValue").get<int>();
}

}  // namespace Core::Game::Mission
