/*
 * Runs the input steps in their needed order: screen size first, because hit testing reads it,
 * then the touch list, then its events.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace Engine {

void InputSystem::OnFrame(const PlatformEvents& events, Vector2Int screenSize) {
    Screen::SetSize(screenSize);
    Input::BeginFrame(events, screenSize);
    EventSystem::Process();
}

void InputSystem::Reset() {
    Input::Reset();
    EventSystem::Reset();
}

}  // namespace Engine
