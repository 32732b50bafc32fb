#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Vector.h"
#include "engine/platform/PlatformEvents.h"

namespace Engine {
class GameObject;
class Presentation;
namespace Testing {
class TestHost;
}
}  // namespace Engine

namespace TestSupport {

// Plays the finger in tests: queues pointer events in screen pixels (origin bottom left, y up, as touches report
// them) and delivers each batch as one frame. By default a frame advances the clock by 1/60 s and runs the input
// hook; a test host can pass its own frame step that feeds its backend instead.
class TouchInjector {
public:
    using FrameStep = std::function<void(const Engine::PlatformEvents&)>;

    explicit TouchInjector(Engine::Vector2Int screen, FrameStep step = {});
    // Drives a test host: joins the presentation to its loop and steps its frames with the events queued.
    explicit TouchInjector(Engine::Testing::TestHost& host);
    ~TouchInjector();

    void Down(Engine::Vector2 point, std::int64_t pointer = 0);
    void MoveTo(Engine::Vector2 point, std::int64_t pointer = 0);
    void Up(Engine::Vector2 point, std::int64_t pointer = 0);
    // Delivers what was queued (possibly nothing) as one frame.
    void Frame();

    // Press and release over two frames.
    void Click(Engine::Vector2 point);
    void Click(Engine::GameObject& object) { Click(ScreenPointOf(object)); }
    // Press at `from`, move in `steps` equal frames to `to`, release there.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps);

    // Where an object is on screen: the centre of a UI element's rect, or a world object's position through the main
    // camera.
    static Engine::Vector2 ScreenPointOf(Engine::GameObject& object);

private:
    void Push(Engine::PointerEvent::Kind kind, Engine::Vector2 point, std::int64_t pointer);

    std::function<Engine::Vector2Int()> _screen;
    FrameStep _step;
    Engine::PlatformEvents _pending;
    std::unique_ptr<Engine::Presentation> _presentation;
};

}  // namespace TestSupport
