#pragma once

#include "engine/services/ads/AdPosition.h"

namespace Ads::Data {

// The banner's anchors are the ads SDK's own: Top 0, Bottom 1, TopLeft 2, TopRight 3, BottomLeft 4, BottomRight 5,
// Center 6.
using BannerAnchor = Engine::Ads::AdPosition;

}  // namespace Ads::Data
