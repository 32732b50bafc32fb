#pragma once

#include <functional>
#include <memory>

namespace Core::Data {

// Collapses any number of requests into one call of the write at the next update step of the frame loop. The wait
// takes no scene token: a scheduled save outlives the scene that asked for it. A write that reports failure (false)
// stays pending: the next request runs it again, and its owner's flush at exit still finds it.
class ScheduledWrite {
public:
    explicit ScheduledWrite(std::function<bool()> write);
    // A write still pending is dropped; its owner flushes first when the write must not be lost.
    ~ScheduledWrite();
    ScheduledWrite(const ScheduledWrite&) = delete;
    ScheduledWrite& operator=(const ScheduledWrite&) = delete;

    // Does nothing while a wait for the next step is running.
    void Schedule();
    bool IsPending() const;
    // Drops the pending write; true when there was one (the caller then writes itself).
    bool Take();
    // Marks a write owed without waiting for a step (one that failed on its way): the next request runs it, and the
    // owner's flush at exit finds it.
    void Owe();

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace Core::Data
