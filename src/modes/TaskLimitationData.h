#pragma once

#include <nlohmann/json_fwd.hpp>

#include "src/modes/LimitationType.h"

namespace Core::Game::Mission {

// One limit of a mission: the shifts allowed for Steps, the seconds allowed for Time.
struct TaskLimitationData {
    LimitationType Type = LimitationType::None;
    int TargetValue = 0;

    TaskLimitationData() = default;
    TaskLimitationData(LimitationType type, int targetValue) : Type(type), TargetValue(targetValue) {}

    bool operator==(const TaskLimitationData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const TaskLimitationData& data);
void from_json(const nlohmann::ordered_json& json, TaskLimitationData& data);

}  // namespace Core::Game::Mission
