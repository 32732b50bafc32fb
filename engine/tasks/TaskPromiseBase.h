#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>

namespace Engine::Detail {

// What every Task coroutine frame knows about itself, whatever its result type: who awaits it, whether its Task
// handle has let go of it, and the exception that ended it. The scheduler walks these to tear chains down on Reset.
class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    void SetSelf(std::coroutine_handle<> self) { _self = self; }
    void DestroyFrame() { _self.destroy(); }

    // The awaiting task resumes when this one ends; a task can have one awaiter at a time.
    void SetAwaiter(std::coroutine_handle<> continuation, TaskPromiseBase* awaiter);
    bool IsAwaited() const { return static_cast<bool>(_continuation); }
    std::coroutine_handle<> Continuation() const { return _continuation; }

    // The outermost task of an await chain: the one nobody awaits.
    TaskPromiseBase* Root();

    // The two ends of a frame's life meet here: whichever of "the body finished" and "the handle let go" comes second
    // destroys the frame. Atomic because a task started on a worker thread may be forgotten there while the main
    // thread finishes it.
    bool MarkFinished() { return (_ownership.fetch_or(Finished) & Released) != 0; }
    bool MarkReleased() { return (_ownership.fetch_or(Released) & Finished) != 0; }
    bool IsFinished() const { return (_ownership.load() & Finished) != 0; }
    bool IsReleased() const { return (_ownership.load() & Released) != 0; }

    // Set by a scheduler reset on a held task whose wait it dropped: nothing will ever resume it, so its handle
    // destroys it instead of letting it run on.
    void MarkOrphaned() { _orphaned = true; }
    bool IsOrphaned() const { return _orphaned; }

    bool HasException() const { return static_cast<bool>(_exception); }
    // Rethrows the exception that ended the task, if any; it then counts as seen.
    void RethrowIfFailed();
    // Logs an exception nobody looked at; a cancellation ends a task quietly.
    void ReportUnobservedException() const;

private:
    static constexpr std::uint8_t Finished = 1;
    static constexpr std::uint8_t Released = 2;

    std::coroutine_handle<> _self;
    std::coroutine_handle<> _continuation;
    TaskPromiseBase* _awaiter = nullptr;
    std::exception_ptr _exception;
    std::atomic<std::uint8_t> _ownership{0};
    bool _exceptionObserved = false;
    bool _orphaned = false;
};

// Ends a Task body: hands control to the awaiting task, or frees a frame whose handle already let go.
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
        TaskPromiseBase& promise = self.promise();
        const bool released = promise.MarkFinished();
        if (const auto continuation = promise.Continuation()) return continuation;
        if (released) {
            promise.ReportUnobservedException();
            self.destroy();
        }
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine::Detail
