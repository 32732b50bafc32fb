#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Core::Game::Mission {
struct TaskTargetData;
}

namespace Core::Game::Mission::ProgressIcon {

// The icon of one goal or limit on the mission panel or in the entrance window: a picture and a running value.
class TaskProgressIcon : public Engine::Component {
public:
    // Set on the template.
    Engine::WeakRef<Engine::Image> icon;
    Engine::WeakRef<Engine::Text> currentValue;

    virtual void SetColor(Engine::Color color, Engine::Color innerColor);
    virtual void Init(const TaskTargetData& data);
    void Init(int targetValue);
    void UpdateCurrentValue(const std::string& value);
};

}  // namespace Core::Game::Mission::ProgressIcon
