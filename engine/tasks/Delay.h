#pragma once

#include "engine/tasks/WaitNode.h"

namespace Engine {

// Game time is scaled (stands still while the time scale is 0); real time goes on through pauses.
enum class DelayType { Game, Real };

// Waits until the chosen clock has run `milliseconds` past the frame in which the wait began; resumes at the first
// update step at which that much time has passed.
class DelayAwaiter final : public WaitNode {
public:
    DelayAwaiter(int milliseconds, DelayType type, CancellationToken token, bool throwOnCancel);

protected:
    void OnSuspend() override;
    bool Poll() override;

private:
    double Now() const;

    double _seconds;
    double _start = 0.0;
    DelayType _type;
};

inline DelayAwaiter Delay(int milliseconds, DelayType type = DelayType::Game, CancellationToken token = {}) {
    return DelayAwaiter(milliseconds, type, std::move(token), true);
}
// The quiet form: co_await gives true when the time has passed, false when cancelled.
inline DelayAwaiter DelayOrCancelled(int milliseconds, DelayType type, CancellationToken token) {
    return DelayAwaiter(milliseconds, type, std::move(token), false);
}

}  // namespace Engine
