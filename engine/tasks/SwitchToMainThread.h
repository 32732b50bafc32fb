#pragma once

#include <coroutine>
#include <type_traits>

#include "engine/tasks/TaskPromiseBase.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine {

// Moves a task from a worker thread onto the main thread: it resumes in the next update step. On the main thread
// already, it goes straight on.
class SwitchToMainThreadAwaiter {
public:
    bool await_ready() const { return TaskScheduler::Instance().IsMainThread(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) const {
        Detail::TaskPromiseBase* promise = nullptr;
        if constexpr (std::is_base_of_v<Detail::TaskPromiseBase, Promise>) promise = &awaiting.promise();
        // Last thing here: from this call on the main thread may already be running the task.
        TaskScheduler::Instance().PostResume(awaiting, promise);
    }
    void await_resume() const noexcept {}
};

inline SwitchToMainThreadAwaiter SwitchToMainThread() {
    return {};
}

}  // namespace Engine
