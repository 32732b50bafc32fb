#pragma once

#include <coroutine>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/TaskPromiseBase.h"

namespace Engine {

template <typename T = void>
class Task;

namespace Detail {

template <typename T>
class TaskPromise;

// Awaits a child task: the caller resumes when the child ends, with its result or its exception.
template <typename T, bool MoveResult>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::coroutine_handle<TaskPromise<T>> child) : _child(child) {}

    bool await_ready() const noexcept { return _child.done(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        TaskPromiseBase* callerPromise = nullptr;
        if constexpr (std::is_base_of_v<TaskPromiseBase, Promise>) callerPromise = &caller.promise();
        _child.promise().SetAwaiter(caller, callerPromise);
    }
    T await_resume() { return _child.promise().template TakeResult<MoveResult>(); }

private:
    std::coroutine_handle<TaskPromise<T>> _child;
};

template <typename T>
class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }  // runs at once, like an async method
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }

    template <typename U>
    void return_value(U&& value) {
        _value.emplace(std::forward<U>(value));
    }

    template <bool Move>
    T TakeResult() {
        RethrowIfFailed();
        if constexpr (Move)
            return std::move(*_value);
        else
            return *_value;
    }
    const T& Value() {
        RethrowIfFailed();
        return *_value;
    }

private:
    std::optional<T> _value;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}

    template <bool Move>
    void TakeResult() {
        RethrowIfFailed();
    }
    void Value() { RethrowIfFailed(); }
};

}  // namespace Detail

// A coroutine on the frame loop. It runs synchronously from the call up to its first real wait, then resumes in the
// scheduler's update step. Either co_await it (its result or exception comes back to the caller) or Forget() it.
// Dropping an unfinished Task lets it run on like Forget(); dropping it after a scheduler Reset frees it.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    // True once the body has ended, with a result or an exception.
    bool IsCompleted() const { return _handle && _handle.promise().IsFinished(); }
    // The result of a completed task (rethrows its exception); for tests and polling callers.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw std::logic_error("The task has not completed");
        return _handle.promise().Value();
    }

    // Lets the task run on alone. An exception escaping it is logged and ends only this task; a cancellation
    // (OperationCanceledException) ends it quietly.
    void Forget() { Release(); }

    auto operator co_await() & { return Detail::TaskAwaiter<T, false>(Checked()); }
    auto operator co_await() && { return Detail::TaskAwaiter<T, true>(Checked()); }

private:
    Handle Checked() const {
        if (!_handle) throw std::logic_error("Awaiting an empty task");
        return _handle;
    }

    void Release() {
        const Handle handle = std::exchange(_handle, {});
        if (!handle) return;
        promise_type& promise = handle.promise();
        // An unfinished task that is awaited can only be dropped by its awaiting frame being torn down: it goes too.
        if ((promise.IsAwaited() && !promise.IsFinished()) || promise.IsOrphaned()) {
            handle.destroy();
            return;
        }
        if (promise.MarkReleased()) {
            promise.ReportUnobservedException();
            handle.destroy();
        }
    }

    Handle _handle;
};

namespace Detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
    const auto handle = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    SetSelf(handle);
    return Task<T>(handle);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    const auto handle = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    SetSelf(handle);
    return Task<void>(handle);
}

}  // namespace Detail
}  // namespace Engine
