/*
 * Writes a colour and a value to an icon whose picture and text may each be absent; both Init
 * overloads end in UpdateCurrentValue, so a target of 5 starts as "-5".
 */
#include "src/modes/TaskProgressIcon.h"

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "src/modes/TaskTargetData.h"

namespace Core::Game::Mission::ProgressIcon {

// Picture and text both take the first colour; this class ignores the second.
void TaskProgressIcon::SetColor(Engine::Color color, Engine::Color) {
    if (auto* image = icon.Get()) image->color = color;
    if (auto* text = currentValue.Get()) text->color = color;
}

void TaskProgressIcon::Init(const TaskTargetData& data) {
    Init(data.targetValue);
}

void TaskProgressIcon::Init(int targetValue) {
    UpdateCurrentValue("-" + std::to_string(targetValue));
}

void TaskProgressIcon::UpdateCurrentValue(const std::string& value) {
    if (auto* text = currentValue.Get()) text->text = value;
}

}  // namespace Core::Game::Mission::ProgressIcon
