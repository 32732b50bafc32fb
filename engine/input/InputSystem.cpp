#include "engine/input/InputSystem.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenMetrics.h"

namespace Engine {

void InputSystem::OnFrame(const PlatformEvents& events, Vector2Int screenSize) {
    ScreenMetrics::SetSize(screenSize);
    Input::BeginFrame(events, screenSize);
    EventSystem::Process();
}

void InputSystem::Reset() {
    Input::Reset();
    EventSystem::Reset();
}

}  // namespace Engine
