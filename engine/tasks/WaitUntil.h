#pragma once

#include <functional>

#include "engine/tasks/WaitNode.h"

namespace Engine {

// Tests its condition once per update step, from the step after the one in which it began, and resumes at the first
// step that finds it true: a condition that already holds still gives control back until the next step, which the
// board's turn relies on to keep its swipe guard up. An exception from the condition is thrown into the task.
class WaitUntilAwaiter final : public WaitNode {
public:
    WaitUntilAwaiter(std::function<bool()> condition, CancellationToken token, bool throwOnCancel)
        : WaitNode(std::move(token), throwOnCancel), _condition(std::move(condition)) {}

protected:
    bool Poll() override { return _condition(); }

private:
    std::function<bool()> _condition;
};

inline WaitUntilAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return WaitUntilAwaiter(std::move(condition), std::move(token), true);
}
// The quiet form: co_await gives true when the condition held, false when cancelled.
inline WaitUntilAwaiter WaitUntilOrCancelled(std::function<bool()> condition, CancellationToken token) {
    return WaitUntilAwaiter(std::move(condition), std::move(token), false);
}

}  // namespace Engine
