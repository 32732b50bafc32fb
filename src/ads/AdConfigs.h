/*
 * Holds ad settings keyed by platform, together with the test devices, as one value that can be
 * compared and hashed.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/RuntimePlatform.h"
#include "src/ads/AdConfig.h"

namespace Ads::Data {

// The ad configuration of every platform.
struct AdConfigs {
    bool correctParseMarker = false;
    // May be null, which AdsFacade treats like an empty list.
    std::shared_ptr<std::vector<std::string>> testDeviceIds;
    std::map<Engine::RuntimePlatform, AdConfig> platformAdsConfigs;

    bool operator==(const AdConfigs& other) const;
    int GetHashCode() const;
};

}  // namespace Ads::Data
