/*
 * Links a task to its one awaiting caller and settles where the exception that ended it surfaces:
 * with whoever takes the result, or else in the log.
 */
#include "engine/tasks/TaskPromiseBase.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/tasks/CancellationToken.h"

namespace Engine::Detail {

void TaskPromiseBase::SetAwaiter(std::coroutine_handle<> continuation, TaskPromiseBase* awaiter) {
    if (_continuation) throw std::logic_error("A task can be awaited by one caller at a time");
    if (IsReleased()) throw std::logic_error("A forgotten task cannot be awaited");
    _continuation = continuation;
    _awaiter = awaiter;
}

TaskPromiseBase* TaskPromiseBase::Root() {
    // If A awaits B and B awaits C, C's root is A. A caller that is not a Task leaves _awaiter
    // null, so the walk ends below it.
    TaskPromiseBase* root = this;
    while (root->_awaiter) root = root->_awaiter;
    return root;
}

void TaskPromiseBase::RethrowIfFailed() {
    if (!_exception) return;
    // Set first, because the rethrow leaves the function.
    _exceptionObserved = true;
    std::rethrow_exception(_exception);
}

void TaskPromiseBase::ReportUnobservedException() const {
    if (!_exception || _exceptionObserved) return;
    try {
        std::rethrow_exception(_exception);
    } catch (const OperationCanceledException&) {
        // the task was told to stop; that is how it ends, not a fault
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Engine::Detail
