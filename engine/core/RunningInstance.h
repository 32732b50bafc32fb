#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

// The one instance of an engine service while the engine services run (they start and stop it in order). Stopping
// empties it first (its Reset), while it is still reachable for what its teardown calls back, then destroys it.
template <typename T>
class RunningInstance {
public:
    explicit RunningInstance(const char* name) : _name(name) {}

    T& Get() const {
        if (!_running)
            throw std::logic_error(std::string("The ") + _name + " is used while the engine services are not running");
        return *_running;
    }
    void Start(std::unique_ptr<T> fresh) {
        Stop();
        _running = std::move(fresh);
    }
    void Stop() {
        if (!_running) return;
        _running->Reset();
        _running.reset();
    }

private:
    const char* _name;
    std::unique_ptr<T> _running;
};

}  // namespace Engine
