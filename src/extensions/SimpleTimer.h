#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/WeakRef.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace Core::Common {

// A stopwatch on game time: while running it adds each frame's scaled time, so it stands still while the game is
// paused. The loop belongs to no scene; it runs until Finish (or until the timer itself is destroyed).
class SimpleTimer : public Engine::Liveness {
public:
    SimpleTimer() = default;
    ~SimpleTimer() override = default;

    // Elapsed seconds of game time; never reset by the timer itself.
    float CurrentTime() const { return _currentTime; }
    void SetCurrentTime(float seconds) { _currentTime = seconds; }
    bool IsRunning() const { return _cancellationTokenSource.has_value(); }

    // Runs LoopProcess; the first frame's time is added at once, in the frame of the call.
    void Start();
    // Stops the loop at its next check without adding more time.
    void Finish() { DestroyToken(); }

protected:
    virtual Engine::Task<> LoopProcess();

private:
    void DestroyToken() { _cancellationTokenSource.reset(); }
    bool IsCurrentLoop(std::uint64_t loop) const;

    float _currentTime = 0.0f;
    std::optional<Engine::CancellationTokenSource> _cancellationTokenSource;
    std::uint64_t _loop = 0;  // which LoopProcess owns the source: a restart retires the loop before it
};

}  // namespace Core::Common
