#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/platform/IBackend.h"

namespace Engine {

// The one frame of the game, phases in this order:
//   poll input (backend events, then InputPolled for the input module); apply a requested scene load; advance time;
//   Start for new components; container ticks (scene, then project); Update; the task scheduler's update step;
//   tweens, then Animate (animations, particles); LateUpdate; Draw, then the backend presents (a frame that
//   changed nothing is not drawn again);
//   end of frame: deferred destroys, and changed preferences are written.
// How Run measures a frame: by the clock, or as exactly one target frame (a headless run of N frames then shows the
// same game however fast the machine is).
enum class FrameTiming { Real, Fixed };

class FrameLoop {
public:
    explicit FrameLoop(IBackend& backend);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The loop of the running program or test host, for modules that hook into it.
    static FrameLoop* Current();

    Event<const PlatformEvents&> InputPolled;
    Event<> Animate;
    Event<> Draw;

    // One frame that lasted `frameSeconds` (tests pass a fixed time).
    void RunFrame(float frameSeconds);
    // Frames until Application::Quit, or until `maxFrames` have run when it is not negative.
    std::int64_t Run(std::int64_t maxFrames, double targetFrameSeconds = 1.0 / 60.0,
                     FrameTiming timing = FrameTiming::Real);
    // A stalled frame (a dragged window, a debugger) counts at most this long, so nothing jumps across the board.
    static constexpr float MaxFrameSeconds = 0.25f;
    // The application's end: the active scene ends, the project container is disposed, the last destroyed objects go,
    // then the project's objects are released.
    static void Shutdown();

    IBackend& Backend() const { return _backend; }

private:
    template <typename... Args, typename... Passed>
    static void RaiseGuarded(const Event<Args...>& event, const Passed&... args);

    IBackend& _backend;
    FrameLoop* _previous;
};

}  // namespace Engine
