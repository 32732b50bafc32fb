#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine::Testing {

// A service others subscribe to, and one built from it that keeps only a reference and lets go of it in its
// destructor: what goes wrong when a container's objects end in the wrong order.
struct Hub {
    explicit Hub(std::vector<std::string>& journal) : journal(journal) {}
    ~Hub() { journal.push_back("~Hub"); }
    std::vector<std::string>& journal;
    Event<> changed;
};

class HubListener {
public:
    explicit HubListener(Hub& hub) : _hub(hub), _subscription(hub.changed.Subscribe([] {})) {}
    ~HubListener() {
        _hub.journal.push_back("~HubListener");
        _subscription.Reset();
    }
    HubListener(const HubListener&) = delete;
    HubListener& operator=(const HubListener&) = delete;

private:
    Hub& _hub;
    ScopedSubscription _subscription;
};

}  // namespace Engine::Testing
