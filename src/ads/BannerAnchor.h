#pragma once

#include <cstdint>

namespace Ads::Data {

// The ads SDK's banner anchors, with its values.
enum class BannerAnchor : std::int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

}  // namespace Ads::Data
