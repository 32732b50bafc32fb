#pragma once

#include <nlohmann/json_fwd.hpp>

#include "src/modes/TaskType.h"

namespace Core::Game::Mission {

// One goal of a mission as the designer wrote it. What targetValue and amount mean depends on the type: the unit
// value and how many of them for Build, the score to reach for Score; the counting goals read neither.
struct TaskTargetData {
    TaskType type = TaskType::None;
    int targetValue = 0;
    int amount = 0;

    TaskTargetData() = default;
    // An amount below 2 is stored as 1. Records read from an asset keep their stored values.
    TaskTargetData(TaskType type, int targetValue, int amount)
        : type(type), targetValue(targetValue), amount(amount < 2 ? 1 : amount) {}

    bool operator==(const TaskTargetData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const TaskTargetData& data);
void from_json(const nlohmann::ordered_json& json, TaskTargetData& data);

}  // namespace Core::Game::Mission
