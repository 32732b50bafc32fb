#pragma once

#include <cstdint>

namespace Ads::Data {

// Standard: width x height; SmartBanner: the SDK's smart size; AnchoredAdaptive: the SDK's landscape anchored
// adaptive size for the width.
enum class BannerSizeType : std::int32_t { Standard = 0, SmartBanner = 1, AnchoredAdaptive = 2 };

}  // namespace Ads::Data
