/*
 * Turns finger positions into platform pointer events and hands them over in batches. Down, MoveTo
 * and Up only queue; Frame passes the queue to the frame step, which either updates just the clock
 * and the input or steps a whole test host. Click and Drag put a Frame after each event, so press,
 * moves and release arrive in separate frames.
 */
#include "TouchInjector.h"

#include <stdexcept>

#include "TestHost.h"
#include "engine/backend/sdl/Presentation.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace TestSupport {

TouchInjector::TouchInjector(Engine::Vector2Int screen, FrameStep step)
    : _screen([screen] { return screen; }), _step(std::move(step)) {
    if (!_step)
        _step = [screen](const Engine::PlatformEvents& events) {
            Engine::Time::Advance(1.0f / 60.0f);
            Engine::InputSystem::OnFrame(events, screen);
        };
}

// The host is captured by reference and must outlive the injector. Its screen size is asked anew
// for each event.
TouchInjector::TouchInjector(Engine::Testing::TestHost& host)
    : _screen([&host] { return host.Backend().ScreenSize(); }),
      _presentation(std::make_unique<Engine::Presentation>(host.Loop())) {
    _step = [&host](const Engine::PlatformEvents& events) {
        // Pushed before the step, so the events are waiting in the backend when the frame runs.
        for (const Engine::PointerEvent& e : events.pointers) host.Backend().Push(e);
        host.Step();
    };
}

// Defined here because the header only declares Presentation, and unique_ptr needs the complete
// type to delete it.
TouchInjector::~TouchInjector() = default;

// Flips y while queueing: on a screen 960 high, a point at y = 100 is sent as 860.
void TouchInjector::Push(Engine::PointerEvent::Kind kind, Engine::Vector2 point, std::int64_t pointer) {
    // Pointer events come from the platform in window pixels from the top left.
    _pending.pointers.push_back({kind, pointer, point.x, static_cast<float>(_screen().y) - point.y});
}

void TouchInjector::Down(Engine::Vector2 p, std::int64_t id) {
    Push(Engine::PointerEvent::Kind::Down, p, id);
}
void TouchInjector::MoveTo(Engine::Vector2 p, std::int64_t id) {
    Push(Engine::PointerEvent::Kind::Move, p, id);
}
void TouchInjector::Up(Engine::Vector2 p, std::int64_t id) {
    Push(Engine::PointerEvent::Kind::Up, p, id);
}

void TouchInjector::Frame() {
    // The queue is emptied before the step runs, so an event queued during the step waits for the
    // next frame.
    const Engine::PlatformEvents events = std::exchange(_pending, {});
    _step(events);
}

void TouchInjector::Click(Engine::Vector2 point) {
    Down(point);
    Frame();
    Up(point);
    Frame();
}

void TouchInjector::Drag(Engine::Vector2 from, Engine::Vector2 to, int steps) {
    Down(from);
    Frame();
    // Starts at 1 because the press already stands at `from`. With 4 steps t is 0.25, 0.5, 0.75
    // and 1, so the last move reaches `to` before the release; the drag takes steps + 2 frames.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        MoveTo(from + (to - from) * t);
        Frame();
    }
    Up(to);
    Frame();
}

Engine::Vector2 TouchInjector::ScreenPointOf(Engine::GameObject& object) {
    if (auto* rt = dynamic_cast<Engine::RectTransform*>(&object.transform())) {
        Engine::Canvas::ForceUpdateCanvases();  // so its rect is this frame's
        const Engine::Rect r = rt->rect();
        const Engine::Vector3 centre = rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0.0f});
        return centre.xy();
    }
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) throw std::logic_error("no camera to find '" + object.name() + "' on screen");
    return camera->WorldToScreenPoint(object.transform().position()).xy();
}

}  // namespace TestSupport
