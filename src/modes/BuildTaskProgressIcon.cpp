/*
 * Fills the two texts of the build icon, so a goal of 3 units of value 64 reads "- 64" and "x3".
 */
#include "src/modes/BuildTaskProgressIcon.h"

#include "engine/render/Text.h"
#include "src/modes/TaskTargetData.h"

namespace Core::Game::Mission::ProgressIcon {

void BuildTaskProgressIcon::SetColor(Engine::Color color, Engine::Color innerColor) {
    TaskProgressIcon::SetColor(color, innerColor);
    if (auto* text = buildValue.Get()) text->color = color;
    // Runs after the base call, so the count ends in the inner colour whatever the base does.
    if (auto* text = currentValue.Get()) text->color = innerColor;
}

void BuildTaskProgressIcon::Init(const TaskTargetData& data) {
    UpdateBuildValue("- " + std::to_string(data.targetValue));
    UpdateCurrentValue("x" + std::to_string(data.amount));
}

void BuildTaskProgressIcon::UpdateBuildValue(const std::string& value) {
    if (auto* text = buildValue.Get()) text->text = value;
}

}  // namespace Core::Game::Mission::ProgressIcon
