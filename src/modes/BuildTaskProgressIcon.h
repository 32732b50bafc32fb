#pragma once

#include "src/modes/TaskProgressIcon.h"

namespace Core::Game::Mission::ProgressIcon {

// The build goal's icon: the value to build beside how many are still wanted.
class BuildTaskProgressIcon : public TaskProgressIcon {
public:
    // Set on the template.
    Engine::WeakRef<Engine::Text> buildValue;

    void SetColor(Engine::Color color, Engine::Color innerColor) override;
    void Init(const TaskTargetData& data) override;
    void UpdateBuildValue(const std::string& value);
};

}  // namespace Core::Game::Mission::ProgressIcon
