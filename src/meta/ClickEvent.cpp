#include "src/meta/ClickEvent.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Core {

void ClickEvent::Initialize() {
    _camera = Engine::Camera::main();
}

// Without its camera (the scene made none, or it is gone) a press is only logged: there is no world to point at.
void ClickEvent::Tick() {
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    Engine::Log::Info("Click");
    Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const Engine::Vector2 screen = Engine::Input::mousePosition();
    Click.Raise(camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
}

}  // namespace Core
