#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <type_traits>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TaskPromiseBase.h"

namespace Engine {

// Base of every wait the scheduler resumes: Yield, Delay, WaitUntil and the waits of other modules (a tween's
// completion). It lives in the awaiting coroutine's frame while the task waits; the scheduler polls it once per
// update step, from the step after the one in which it began, and forgets it when the frame goes.
//
// co_await gives true when the wait completed. A cancelled token ends the wait at the next update step (at once when
// already cancelled): with the throwing form the task gets OperationCanceledException at the co_await, with the
// quiet form co_await gives false.
class WaitNode {
public:
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;

    bool await_ready();
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        Detail::TaskPromiseBase* promise = nullptr;
        if constexpr (std::is_base_of_v<Detail::TaskPromiseBase, Promise>) promise = &awaiting.promise();
        Suspend(awaiting, promise);
    }
    bool await_resume();

protected:
    WaitNode(CancellationToken token, bool throwOnCancel) : _token(std::move(token)), _throwOnCancel(throwOnCancel) {}
    virtual ~WaitNode();

    // Asked once when awaited: true finishes the wait without suspending.
    virtual bool IsReadyAtOnce() { return false; }
    // Called when the task suspends on this wait.
    virtual void OnSuspend() {}
    // Asked once per update step while waiting; an exception thrown here is rethrown into the task.
    virtual bool Poll() = 0;

    // Resumes the waiting task right now (main thread), for waits finished by a callback rather than by polling.
    void WakeNow();

private:
    friend class TaskScheduler;
    enum class Outcome : unsigned char { None, Completed, Cancelled, Failed };

    void Suspend(std::coroutine_handle<> awaiting, Detail::TaskPromiseBase* promise);
    // Polled by the scheduler: true when the wait is over (its outcome is set).
    bool Check();
    void Resume() { _awaiting.resume(); }

    CancellationToken _token;
    std::coroutine_handle<> _awaiting;
    Detail::TaskPromiseBase* _promise = nullptr;
    std::exception_ptr _error;
    std::size_t _index = 0;
    Outcome _outcome = Outcome::None;
    bool _throwOnCancel;
    bool _registered = false;
};

}  // namespace Engine
