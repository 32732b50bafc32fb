/*
 * Fills the score icon's texts: the running score starts blank and the target follows a dash, so a
 * target of 500 reads "- 500". The target text is skipped when its reference is empty.
 */
#include "src/modes/DecrementWithTotalTaskProgressIcon.h"

#include "engine/render/Text.h"
#include "src/modes/TaskTargetData.h"

namespace Core::Game::Mission::ProgressIcon {

void DecrementWithTotalTaskProgressIcon::SetColor(Engine::Color color, Engine::Color innerColor) {
    TaskProgressIcon::SetColor(color, innerColor);
    if (auto* text = totalValue.Get()) text->color = color;
}

void DecrementWithTotalTaskProgressIcon::Init(const TaskTargetData& data) {
    UpdateCurrentValue("");
    UpdateTotalValue("- " + std::to_string(data.targetValue));
}

void DecrementWithTotalTaskProgressIcon::UpdateTotalValue(const std::string& value) {
    if (auto* text = totalValue.Get()) text->text = value;
}

}  // namespace Core::Game::Mission::ProgressIcon
