#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace Core::WindowSystem {
class WindowEvents;
}

namespace Analytics {

// Sends a design event for every window that shows or hides, as long as it lives.
class WindowAnalytics {
public:
    explicit WindowAnalytics(Core::WindowSystem::WindowEvents& windowEvents);

private:
    Engine::ScopedSubscription _shown;
    Engine::ScopedSubscription _hidden;
};

}  // namespace Analytics
