/*
 * Converts a mission goal to and from JSON; the type is required, while a missing number reads as
 * 0.
 */
#include "src/modes/TaskTargetData.h"

#include <nlohmann/json.hpp>

namespace Core::Game::Mission {

void to_json(nlohmann::ordered_json& json, const TaskTargetData& data) {
    json = nlohmann::ordered_json::object();
    json["type"] = static_cast<int>(data.type);
    json["targetValue"] = data.targetValue;
    json["amount"] = data.amount;
}

void from_json(const nlohmann::ordered_json& json, TaskTargetData& data) {
    // Filled field by field, past the constructor that raises small amounts, so a stored 0 stays
    // 0.
    data = TaskTargetData{};
    data.type = static_cast<TaskType>(json.at("type").get<int>());
    data.targetValue = json.value("targetValue", 0);
    data.amount = json.value("amount", 0);
}

}  // namespace Core::Game::Mission
