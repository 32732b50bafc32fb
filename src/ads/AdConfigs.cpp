/*
 * Compares and hashes ad configurations field by field, with AdConfigs building on the operators
 * of the AdConfig entries in its map. Each hash folds in the same fields that its equality looks
 * at, so a field added to one belongs in the other too.
 */
#include "src/ads/AdConfigs.h"

#include <cstdint>
#include <functional>

#include "src/extensions/ComparisonHelper.h"

namespace Ads::Data {

using Modules::CommonExtensions::ComparisonHelper;

namespace {

// Keeps the low 32 bits of std::hash, whose values may differ between standard libraries, so the
// result is no key to store.
std::uint32_t HashOf(const std::string& text) {
    return static_cast<std::uint32_t>(std::hash<std::string>{}(text));
}
// The product is taken before the xor: hash 2 and value 3 give 794 ^ 3 = 793. Unsigned arithmetic
// lets large products wrap without undefined behaviour.
std::uint32_t Combine(std::uint32_t hash, std::uint32_t value) {
    return hash * 397u ^ value;
}
std::uint32_t HashOfList(const std::shared_ptr<std::vector<std::string>>& list) {
    return list ? static_cast<std::uint32_t>(ComparisonHelper::ToHashCode(*list)) : 0u;
}

}  // namespace

bool AdConfig::operator==(const AdConfig& other) const {
    return banner == other.banner && appOpenId == other.appOpenId && interstitialId == other.interstitialId &&
           rewardedId == other.rewardedId && rewardedInterstitialId == other.rewardedInterstitialId &&
           ComparisonHelper::SafeSequenceEqual(blackListPlacements, other.blackListPlacements);
}

int AdConfig::GetHashCode() const {
    std::uint32_t hash = static_cast<std::uint32_t>(banner.GetHashCode());
    for (const std::string* id : {&appOpenId, &interstitialId, &rewardedId, &rewardedInterstitialId})
        hash = Combine(hash, HashOf(*id));
    return static_cast<int>(Combine(hash, HashOfList(blackListPlacements)));
}

bool AdConfigs::operator==(const AdConfigs& other) const {
    return correctParseMarker == other.correctParseMarker &&
           ComparisonHelper::SafeSequenceEqual(testDeviceIds, other.testDeviceIds) &&
           platformAdsConfigs == other.platformAdsConfigs;
}

int AdConfigs::GetHashCode() const {
    std::uint32_t hash = correctParseMarker ? 1u : 0u;
    hash = Combine(hash, HashOfList(testDeviceIds));
    // The map iterates in key order, so the order in which platforms were added does not change
    // the hash.
    for (const auto& [platform, config] : platformAdsConfigs) {
        hash = Combine(hash, static_cast<std::uint32_t>(platform));
        hash = Combine(hash, static_cast<std::uint32_t>(config.GetHashCode()));
    }
    return static_cast<int>(hash);
}

}  // namespace Ads::Data
