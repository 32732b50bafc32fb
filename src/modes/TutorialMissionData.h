#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Core::Game::Mission {

// What ends a tutorial step.
enum class ActionType : int { None = 0, Swipe = 1, TapOnScreen = 2 };

// One step of a mission's tutorial: its text, the pool name of its arrow (empty for none), whether it may be
// skipped, and the action that ends it.
struct StepData {
    std::string key;
    std::string arrowView;
    bool canSkip = false;
    ActionType actionType = ActionType::None;

    bool operator==(const StepData&) const = default;
};

// The tutorial a mission may carry, written inside the mission's own asset.
struct TutorialMissionData {
    std::vector<StepData> steps;

    bool operator==(const TutorialMissionData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const StepData& step);
void from_json(const nlohmann::ordered_json& json, StepData& step);
void to_json(nlohmann::ordered_json& json, const TutorialMissionData& data);
void from_json(const nlohmann::ordered_json& json, TutorialMissionData& data);

}  // namespace Core::Game::Mission
