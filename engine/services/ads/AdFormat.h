/*
 * Defines the ad formats and the lookups built on them. The enum values run from 0 without gaps
 * because they index arrays of AdFormatCount elements.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine::Ads {

enum class AdFormat { Banner, AppOpen, Interstitial, Rewarded, RewardedInterstitial };

inline constexpr std::size_t AdFormatCount = 5;
inline constexpr std::array<AdFormat, AdFormatCount> AllAdFormats{
    AdFormat::Banner, AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial};

// The format's key in settings: "banner", "appOpen", "interstitial", "rewarded", "rewardedInterstitial".
std::string_view AdFormatKey(AdFormat format);
// Matches the whole key, case included; an unknown or empty key gives nullopt.
std::optional<AdFormat> AdFormatFromKey(std::string_view key);
inline bool IsRewardedFormat(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

}  // namespace Engine::Ads
