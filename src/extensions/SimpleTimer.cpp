/*
 * Adds up frame time in a coroutine that Start launches without waiting for it. Each run takes a
 * new number and its own cancellation source, so after a restart the earlier loop fails its check
 * and ends without touching the newer source.
 */
#include "src/extensions/SimpleTimer.h"

#include "engine/core/Time.h"
#include "engine/tasks/Yield.h"

namespace Core::Common {

void SimpleTimer::Start() {
    LoopProcess().Forget();
}

bool SimpleTimer::IsCurrentLoop(std::uint64_t loop) const {
    return loop == _loop && _cancellationTokenSource && !_cancellationTokenSource->IsCancellationRequested();
}

Engine::Task<> SimpleTimer::LoopProcess() {
    const auto alive = LivenessToken();  // the owner may drop the timer while the loop waits for a frame
    DestroyToken();
    _cancellationTokenSource.emplace();
    const std::uint64_t loop = ++_loop;
    const Engine::CancellationToken token = _cancellationTokenSource->Token();

    while (IsCurrentLoop(loop)) {
        _currentTime += Engine::Time::deltaTime();
        co_await Engine::YieldOrCancelled(token);
        // Must come before any member is used again, as the timer may have been destroyed during
        // the wait.
        if (alive.expired()) co_return;
    }
    if (loop == _loop) DestroyToken();
}

}  // namespace Core::Common
