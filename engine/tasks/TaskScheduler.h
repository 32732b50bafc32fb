#pragma once

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/RunningInstance.h"

namespace Engine {

class WaitNode;
namespace Detail {
class TaskPromiseBase;
}

// Resumes waiting tasks on the main thread. The frame loop calls Update once per frame in its update step.
class TaskScheduler {
public:
    // The running scheduler; using it before the engine services started it (or after they stopped it) is a fault
    // of the caller and throws std::logic_error.
    static TaskScheduler& Instance();
    // The engine services' start and stop: a fresh scheduler, and at the stop its pending work dropped (Reset)
    // while the log and the other services still run, then the scheduler itself.
    static void Start();
    static void Stop();

    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the work posted since the last step, then resumes every wait that began before this step and is over.
    void Update();
    // Drops every pending wait and posted work and destroys the waiting forgotten tasks without running them on
    // (test hosts between tests, the frame loop at shutdown). A task still held by a Task handle is freed by it.
    void Reset();
    // Waits registered and not yet resumed.
    std::size_t PendingCount() const { return _pending; }

    // Thread-safe: the work runs on the main thread in the next Update. The one lock of the engine.
    void Post(std::function<void()> work);
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread.load(); }

private:
    friend class WaitNode;
    friend class SwitchToMainThreadAwaiter;

    struct Posted {
        std::function<void()> work;
        std::coroutine_handle<> resume;
        Detail::TaskPromiseBase* promise = nullptr;
    };

    friend struct std::default_delete<TaskScheduler>;

    TaskScheduler();
    ~TaskScheduler() = default;

    static RunningInstance<TaskScheduler>& Running();

    void Register(WaitNode& node);
    void Unregister(WaitNode& node);
    void PostResume(std::coroutine_handle<> resume, Detail::TaskPromiseBase* promise);

    void RunPosted();
    void ResumeFinishedWaits();
    void Compact();
    static void Abandon(Detail::TaskPromiseBase* promise);

    std::vector<WaitNode*> _waits;  // in the order the waits began; emptied slots are compacted after a step
    std::size_t _pending = 0;
    std::uint64_t _generation = 0;  // bumped by Reset so a step in progress stops walking a list that was dropped
    bool _updating = false;

    std::mutex _postedMutex;
    std::vector<Posted> _posted;
    std::atomic<std::thread::id> _mainThread;
};

}  // namespace Engine
