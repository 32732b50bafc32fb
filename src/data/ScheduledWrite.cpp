#include "src/data/ScheduledWrite.h"

#include "engine/tasks/Task.h"
#include "engine/tasks/Yield.h"

namespace Core::Data {

struct ScheduledWrite::State {
    std::function<bool()> write;
    bool pending = false;  // a write is owed, one that failed included
    bool waiting = false;  // a wait for the next update step is running
    bool alive = true;
    std::uint64_t generation = 0;  // a request taken back must not be run by the wait that was started for it
};

ScheduledWrite::ScheduledWrite(std::function<bool()> write) : _state(std::make_shared<State>()) {
    _state->write = std::move(write);
}

ScheduledWrite::~ScheduledWrite() {
    _state->alive = false;
}

bool ScheduledWrite::IsPending() const {
    return _state->pending;
}

bool ScheduledWrite::Take() {
    const bool pending = _state->pending;
    _state->pending = false;
    _state->waiting = false;
    ++_state->generation;
    return pending;
}

void ScheduledWrite::Owe() {
    _state->pending = true;
}

void ScheduledWrite::Schedule() {
    _state->pending = true;
    if (_state->waiting) return;
    _state->waiting = true;
    [](std::shared_ptr<State> state, std::uint64_t generation) -> Engine::Task<void> {
        // A wait that ends without running (the scheduler was reset) lets the next request start another one.
        struct Guard {
            State& state;
            std::uint64_t generation;
            ~Guard() {
                if (state.generation == generation) state.waiting = false;
            }
        } guard{*state, generation};
        co_await Engine::Yield();
        if (!state->alive || state->generation != generation || !state->pending) co_return;
        state->waiting = false;
        // Cleared first, so a request made by the write itself is kept; set again when the write fails.
        state->pending = false;
        bool written = false;
        try {
            written = state->write();
        } catch (...) {
            state->pending = true;
            throw;
        }
        if (!written) state->pending = true;
    }(_state, _state->generation)
                                                                      .Forget();
}

}  // namespace Core::Data
