/*
 * Looks up the Android entry and returns a reference into the caller's configs, which must
 * therefore outlive the result.
 */
#include "src/ads/AdsConfigExtension.h"

#include <stdexcept>

namespace Ads::Data {

const AdConfig& AdsConfigExtension::GetAdConfig(const AdConfigs& configs) {
    const auto found = configs.platformAdsConfigs.find(Engine::RuntimePlatform::Android);
    if (found == configs.platformAdsConfigs.end())
        throw std::out_of_range("The ad configuration has no entry for Android");
    return found->second;
}

}  // namespace Ads::Data
