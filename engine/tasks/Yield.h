#pragma once

#include "engine/tasks/WaitNode.h"

namespace Engine {

// Waits for the next update step of the scheduler (never the step in which it began).
class YieldAwaiter final : public WaitNode {
public:
    YieldAwaiter(CancellationToken token, bool throwOnCancel) : WaitNode(std::move(token), throwOnCancel) {}

protected:
    bool Poll() override { return true; }
};

// Resumes at the next update step; a cancelled token throws OperationCanceledException into the task.
inline YieldAwaiter Yield(CancellationToken token = {}) {
    return YieldAwaiter(std::move(token), true);
}
// The quiet form: co_await gives true after the step, false when cancelled.
inline YieldAwaiter YieldOrCancelled(CancellationToken token) {
    return YieldAwaiter(std::move(token), false);
}

}  // namespace Engine
