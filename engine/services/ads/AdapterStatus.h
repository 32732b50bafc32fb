#pragma once

#include <string>

namespace Engine::Ads {

// The start-up state of one mediation adapter.
struct AdapterStatus {
    enum class State { NotReady, Ready };

    State InitializationState = State::NotReady;
    std::string Description;
    int Latency = 0;  // milliseconds the adapter took to start
};

}  // namespace Engine::Ads
