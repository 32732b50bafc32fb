/*
 * Folds the id's hash with the six position and size numbers in a fixed order; unsigned arithmetic
 * lets the multiplication wrap without undefined behaviour.
 */
#include "src/ads/BannerConfig.h"

#include <cstdint>
#include <functional>

namespace Ads::Data {

int BannerConfig::GetHashCode() const {
    auto hash = static_cast<std::uint32_t>(std::hash<std::string>{}(id));
    for (const std::int32_t value :
         {static_cast<std::int32_t>(adPosition), x, y, static_cast<std::int32_t>(type), width, height})
        hash = hash * 397u ^ static_cast<std::uint32_t>(value);
    return static_cast<int>(hash);
}

}  // namespace Ads::Data
