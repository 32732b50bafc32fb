/*
 * Runs queued writes one by one on a dedicated thread and brings their results back to the main
 * thread. A job moves from the jobs queue to the running count and then to outcomes, all under one
 * mutex, while the write itself runs unlocked. Deliver empties outcomes from a posted task, from
 * Flush or from the destructor, whichever comes first.
 */
#include "src/data/SaveWriter.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/TaskScheduler.h"

namespace Core::Data {

struct SaveWriter::State {
    struct Job {
        Write write;
        Done done;
    };
    struct Outcome {
        Done done;
        bool written;
        std::exception_ptr failure;
    };

    std::mutex mutex;
    std::condition_variable wake;  // a job was queued, or the writer must stop
    std::condition_variable idle;  // a job finished
    std::deque<Job> jobs;
    std::vector<Outcome> outcomes;  // finished, waiting for the main thread
    std::size_t running = 0;        // jobs taken by the writer and not finished
    bool stop = false;

    void Run(const std::weak_ptr<State>& self) {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stop || !jobs.empty(); });
            // Stop ends the loop only once the queue is empty, so jobs queued before it still run.
            if (jobs.empty()) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            // Counted under the same lock as the pop; otherwise WaitIdle could see an empty queue
            // while this job has yet to run.
            ++running;
            lock.unlock();
            Outcome outcome{std::move(job.done), false, nullptr};
            try {
                outcome.written = job.write();
            } catch (...) {
                // The exception is kept for Deliver to log, and written stays false.
                outcome.failure = std::current_exception();
            }
            lock.lock();
            // Stored before running drops, so a Flush that wakes finds this outcome ready.
            outcomes.push_back(std::move(outcome));
            --running;
            idle.notify_all();
            // The outcome reaches the main thread at its next update step, unless a flush takes it first.
            Engine::TaskScheduler::Instance().Post([self] {
                // A task that runs after the writer is gone finds no state and does nothing.
                if (const auto state = self.lock()) state->Deliver();
            });
        }
    }

    // Main thread.
    void Deliver() {
        std::vector<Outcome> ready;
        {
            const std::lock_guard lock(mutex);
            // Taken out under the lock but run without it, so a callback may call Enqueue without
            // deadlock.
            ready.swap(outcomes);
        }
        for (Outcome& outcome : ready) {
            if (outcome.failure) Engine::Log::Exception(outcome.failure);
            if (outcome.done) outcome.done(outcome.written);
        }
    }

    void WaitIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return jobs.empty() && running == 0; });
    }

    std::thread thread;
};

SaveWriter::SaveWriter() : _state(std::make_shared<State>()) {
    // The thread gets a raw pointer, which holds because the destructor joins it before letting go
    // of the state.
    _state->thread = std::thread([state = _state.get(), self = std::weak_ptr<State>(_state)] { state->Run(self); });
}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(_state->mutex);
        _state->stop = true;
    }
    _state->wake.notify_all();
    _state->thread.join();
    // After the join no more outcomes can appear, so this hands over the last ones.
    _state->Deliver();
}

void SaveWriter::Enqueue(Write write, Done done) {
    {
        const std::lock_guard lock(_state->mutex);
        _state->jobs.push_back({std::move(write), std::move(done)});
    }
    _state->wake.notify_one();
}

void SaveWriter::Flush() {
    _state->WaitIdle();
    _state->Deliver();
}

bool SaveWriter::WriteNow(Write write) {
    bool written = false;
    // Capturing the local by reference works because Flush runs this callback before WriteNow
    // returns.
    Enqueue(std::move(write), [&written](bool result) { written = result; });
    Flush();
    return written;
}

}  // namespace Core::Data
