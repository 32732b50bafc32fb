#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/ads/BannerConfig.h"

namespace Ads::Data {

// The ad units of one platform and the placements that may not show ads (none: every placement may).
struct AdConfig {
    BannerConfig banner;
    std::string appOpenId;
    std::string interstitialId;
    std::string rewardedId;
    std::string rewardedInterstitialId;
    std::shared_ptr<std::vector<std::string>> blackListPlacements;

    bool operator==(const AdConfig& other) const;
    int GetHashCode() const;
};

}  // namespace Ads::Data
