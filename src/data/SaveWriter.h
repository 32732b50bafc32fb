#pragma once

#include <functional>
#include <memory>

namespace Core::Data {

// The one ordered writer of the save files, on its own thread, so the frame never waits for a disk. The main thread
// hands it finished work (a record's JSON text, enciphered and written there) and hears the outcome back on the
// main thread: at the update step after the write, or at once in Flush. Writes run one at a time in the order given.
class SaveWriter {
public:
    using Write = std::function<bool()>;
    using Done = std::function<void(bool written)>;

    SaveWriter();
    // Every write still queued is done first (the exit flush of the saves relies on it).
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Main thread. `write` runs on the writer's thread and must touch nothing the main thread changes; `done` runs
    // on the main thread.
    void Enqueue(Write write, Done done);
    // Main thread: waits until every write queued so far has run, then runs their outcomes now, in order.
    void Flush();
    // Main thread: `write` queued behind every other and waited for; its outcome.
    bool WriteNow(Write write);

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace Core::Data
