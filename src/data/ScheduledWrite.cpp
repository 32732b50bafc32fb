#include "src/data/ScheduledWrite.h"

#include "engine/tasks/Task.h"
#include "engine/tasks/Yield.h"

namespace Core::Data {

struct ScheduledWrite::State {
    std::function<void()> write;
    bool pending = false;
    bool alive = true;
    std::uint64_t generation = 0;  // a request taken back must not be run by the wait that was started for it
};


ScheduledWrite::ScheduledWrite(std::function<void()> write) : _state(std::make_shared<State>()) {
    _state->write = std::move(write);
}

ScheduledWrite::~ScheduledWrite() { _state->alive = false; }

bool ScheduledWrite::IsPending() const { return _state->pending; }

bool ScheduledWrite::Take() {
    const bool pending = _state->pending;
    _state->pending = false;
    ++_state->generation;
    return pending;
}

void ScheduledWrite::Schedule() {
    if (_state->pending) return;
    _state->pending = true;
    [](std::shared_ptr<State> state, std::uint64_t generation) -> Engine::Task<void> {
        struct Guard {
            State& state;
            std::uint64_t generation;
            bool ran = false;
            ~Guard() {
                if (!ran && state.generation == generation) state.pending = false;
            }
        } guard{*state, generation};
        co_await Engine::Yield();
        guard.ran = true;
        if (!state->alive || state->generation != generation) co_return;
        state->pending = false;
        state->write();
    }(_state, _state->generation).Forget();
}

}  // namespace Core::Data
