#pragma once

#include "src/modes/TaskProgressIcon.h"

namespace Core::Game::Mission::ProgressIcon {

// The score goal's icon: the running score beside the score to reach.
class DecrementWithTotalTaskProgressIcon : public TaskProgressIcon {
public:
    // Set on the template.
    Engine::WeakRef<Engine::Text> totalValue;

    void SetColor(Engine::Color color, Engine::Color innerColor) override;
    void Init(const TaskTargetData& data) override;
    void UpdateTotalValue(const std::string& value);
};

}  // namespace Core::Game::Mission::ProgressIcon
