#pragma once

#include <cstdint>

namespace Engine::Ads {

// Where a banner view sits when it has no custom position.
enum class AdPosition : std::int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

}  // namespace Engine::Ads
