/*
 * Carries one wait from co_await to its result. Either await_ready settles it at once, or Suspend
 * registers it until Check or WakeNow sets the outcome, which await_resume turns into true, false
 * or an exception.
 */
#include "engine/tasks/WaitNode.h"

#include "engine/tasks/TaskScheduler.h"

namespace Engine {

WaitNode::~WaitNode() {
    // A frame can be destroyed in mid-wait; the scheduler would otherwise keep a dangling pointer.
    if (_registered) TaskScheduler::Instance().Unregister(*this);
}

bool WaitNode::await_ready() {
    if (_token.IsCancellationRequested()) {
        _outcome = Outcome::Cancelled;
        return true;
    }
    if (IsReadyAtOnce()) {
        _outcome = Outcome::Completed;
        return true;
    }
    return false;
}

void WaitNode::Suspend(std::coroutine_handle<> awaiting, Detail::TaskPromiseBase* promise) {
    _awaiting = awaiting;
    _promise = promise;
    OnSuspend();
    TaskScheduler::Instance().Register(*this);
}

bool WaitNode::Check() {
    // Tested before Poll, so cancellation wins when both fall in the same step.
    if (_token.IsCancellationRequested()) {
        _outcome = Outcome::Cancelled;
        return true;
    }
    try {
        if (!Poll()) return false;
        _outcome = Outcome::Completed;
    } catch (...) {
        _error = std::current_exception();
        _outcome = Outcome::Failed;
    }
    return true;
}

void WaitNode::WakeNow() {
    if (!_registered) return;
    // Must precede Resume, which may run the task on and destroy this node.
    TaskScheduler::Instance().Unregister(*this);
    _outcome = Outcome::Completed;
    Resume();
}

bool WaitNode::await_resume() {
    switch (_outcome) {
        case Outcome::Cancelled:
            if (_throwOnCancel) throw OperationCanceledException();
            return false;
        case Outcome::Failed:
            std::rethrow_exception(_error);
        case Outcome::None:
        case Outcome::Completed:
            break;
    }
    return true;
}

}  // namespace Engine
