#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Ads::Data {

// The game's side of the ads in settings.json ("ads"): the probe address and the five ad unit ids.
struct AdsSettings {
    std::string probeAddress;
    int probeTimeoutMs = 0;
    std::string bannerId;
    std::string appOpenId;
    std::string interstitialId;
    std::string rewardedId;
    std::string rewardedInterstitialId;

    // Throws Engine::SettingsError for an unknown format, a missing unit id or a bad probe.
    static AdsSettings FromJson(const nlohmann::ordered_json& section);
    static AdsSettings Load();
};

}  // namespace Ads::Data
