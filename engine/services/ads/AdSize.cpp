/*
 * Computes banner sizes from the screen's width or a given one.
 */
#include "engine/services/ads/AdSize.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace Engine::Ads {

AdSize AdSize::SmartBanner() {
    return {Screen::width(), 50, Type::SmartBanner};
}

AdSize AdSize::GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    // A tenth of the width, held within 32 to 90: 728 gives 72, 200 gives 32.
    return {width, std::clamp(width / 10, 32, 90), Type::AnchoredAdaptive};
}

}  // namespace Engine::Ads
