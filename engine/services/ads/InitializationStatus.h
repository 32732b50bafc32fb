#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/services/ads/AdapterStatus.h"

namespace Engine::Ads {

// What the network reports when it has started: the state of each adapter by name.
class InitializationStatus {
public:
    explicit InitializationStatus(std::map<std::string, AdapterStatus> adapters) : _adapters(std::move(adapters)) {}
    const std::map<std::string, AdapterStatus>& getAdapterStatusMap() const { return _adapters; }

private:
    std::map<std::string, AdapterStatus> _adapters;
};

}  // namespace Engine::Ads
