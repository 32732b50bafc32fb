/*
 * Converts a mission's tutorial to and from JSON, the list of steps going through the overloads
 * for a single step. A step field that is absent reads as its default, so a step may name just
 * what it needs.
 */
#include "src/modes/TutorialMissionData.h"

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"

namespace Core::Game::Mission {

void to_json(nlohmann::ordered_json& json, const StepData& step) {
    json = nlohmann::ordered_json::object();
    json["key"] = step.key;
    json["arrowView"] = step.arrowView;
    json["canSkip"] = step.canSkip;
    json["actionType"] = static_cast<int>(step.actionType);
}

void from_json(const nlohmann::ordered_json& json, StepData& step) {
    using Engine::AuthoredJson;
    step = StepData{};
    step.key = AuthoredJson::Text(json, "key", {});
    step.arrowView = AuthoredJson::Text(json, "arrowView", {});
    step.canSkip = AuthoredJson::Flag(json, "canSkip", false);
    step.actionType = static_cast<ActionType>(AuthoredJson::WholeNumber(json, "actionType", 0));
}

void to_json(nlohmann::ordered_json& json, const TutorialMissionData& data) {
    json = nlohmann::ordered_json::object();
    json["steps"] = data.steps;
}

void from_json(const nlohmann::ordered_json& json, TutorialMissionData& data) {
    // The loop below appends, so without this reset a record that already held steps would keep
    // them in front of the new ones.
    data = TutorialMissionData{};
    Engine::AuthoredJson::ForEach(
        json, "steps", [&data](const nlohmann::ordered_json& step) { data.steps.push_back(step.get<StepData>()); });
}

}  // namespace Core::Game::Mission
