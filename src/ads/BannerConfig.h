#pragma once

#include <cstdint>
#include <string>

#include "src/ads/BannerAnchor.h"
#include "src/ads/BannerSizeType.h"

namespace Ads::Data {

// Where and how large the banner is. x and y of -1 mean unset: the banner then sits at adPosition.
struct BannerConfig {
    std::string id;
    BannerAnchor adPosition = BannerAnchor::Top;
    std::int32_t x = -1;
    std::int32_t y = -1;
    BannerSizeType type = BannerSizeType::Standard;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const BannerConfig&) const = default;
    int GetHashCode() const;
};

}  // namespace Ads::Data
