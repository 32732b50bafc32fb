/*
 * Translates between ad formats and their settings keys through one table indexed by the enum's
 * value, so Keys, AllAdFormats and the enum must list the formats in the same order.
 */
#include "engine/services/ads/AdFormat.h"

#include <algorithm>

namespace Engine::Ads {
namespace {
constexpr std::array<std::string_view, AdFormatCount> Keys{"banner", "appOpen", "interstitial", "rewarded",
                                                           "rewardedInterstitial"};
}  // namespace

std::string_view AdFormatKey(AdFormat format) {
    return Keys[static_cast<std::size_t>(format)];
}

std::optional<AdFormat> AdFormatFromKey(std::string_view key) {
    const auto found = std::find(Keys.begin(), Keys.end(), key);
    if (found == Keys.end()) return std::nullopt;
    return AllAdFormats[static_cast<std::size_t>(found - Keys.begin())];
}

}  // namespace Engine::Ads
