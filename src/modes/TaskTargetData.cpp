/*
 * Converts one goal to and from JSON; type must be present, while an absent targetValue or amount
 * reads as 0.
 */
#include "src/modes/TaskTargetData.h"

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"

namespace Core::Game::Mission {

void to_json(nlohmann::ordered_json& json, const TaskTargetData& data) {
    json = nlohmann::ordered_json::object();
    json["type"] = static_cast<int>(data.type);
    json["targetValue"] = data.targetValue;
    json["amount"] = data.amount;
}

void from_json(const nlohmann::ordered_json& json, TaskTargetData& data) {
    using Engine::AuthoredJson;
    data = TaskTargetData{};
    // The cast checks no range: 9 becomes a TaskType without a member, for which IsPlayableTask
    // returns false.
    data.type = static_cast<TaskType>(AuthoredJson::RequiredWholeNumber(json, "type"));
    data.targetValue = AuthoredJson::WholeNumber(json, "targetValue", 0);
    data.amount = AuthoredJson::WholeNumber(json, "amount", 0);
}

}  // namespace Core::Game::Mission
