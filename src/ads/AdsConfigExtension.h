#pragma once

#include "src/ads/AdConfigs.h"

namespace Ads::Data {

class AdsConfigExtension {
public:
    // The Android entry, whatever platform the game runs on (the one configuration the game ships); throws
    // std::out_of_range when there is none.
    static const AdConfig& GetAdConfig(const AdConfigs& configs);
};

}  // namespace Ads::Data
