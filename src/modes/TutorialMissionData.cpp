/*
 * Converts tutorial steps, and the list that holds them, to and from JSON. The list leaves its
 * elements to the step's own pair of functions, which the JSON library finds by argument type.
 */
#include "src/modes/TutorialMissionData.h"

#include <nlohmann/json.hpp>

namespace Core::Game::Mission {

void to_json(nlohmann::ordered_json& json, const StepData& step) {
    json = nlohmann::ordered_json::object();
    json["key"] = step.key;
    json["arrowView"] = step.arrowView;
    json["canSkip"] = step.canSkip;
    json["actionType"] = static_cast<int>(step.actionType);
}

void from_json(const nlohmann::ordered_json& json, StepData& step) {
    step = StepData{};
    // Absent keys take the same defaults as a fresh step, so a step may name just what differs.
    step.key = json.value("key", std::string());
    step.arrowView = json.value("arrowView", std::string());
    step.canSkip = json.value("canSkip", false);
    step.actionType = static_cast<ActionType>(json.value("actionType", 0));
}

void to_json(nlohmann::ordered_json& json, const TutorialMissionData& data) {
    json = nlohmann::ordered_json::object();
    json["steps"] = data.steps;
}

void from_json(const nlohmann::ordered_json& json, TutorialMissionData& data) {
    data = TutorialMissionData{};
    // Without the key the tutorial has no steps; the reset above keeps those of an earlier read
    // from staying behind.
    if (const auto it = json.find("steps"); it != json.end()) it->get_to(data.steps);
}

}  // namespace Core::Game::Mission
