#pragma once

#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/services/ads/AdFormat.h"

namespace Engine::Ads {

// How the simulated network serves one format.
struct AdFormatBehaviour {
    int loadDelayMs = 0;
    double fillRate = 1.0;         // share of good requests that get an ad; the rest fail with no fill
    double loadFailureRate = 0.0;  // share of requests that fail with a network error
    double showFailureRate = 0.0;  // share of shows of a loaded ad that fail
    int showErrorCode = 0;         // the code such a failure reports
    int lengthMs = 0;              // how long a shown ad plays; closed after that it counts as watched to the end
    int closableAfterMs = 0;       // how long after it opened the viewer may close it
};

// The simulated ad network's behaviour: the "adNetwork" section of settings.json.
struct AdNetworkSettings {
    std::uint32_t seed = 1;  // read from the settings, or drawn anew for each run when they name none
    int initializeDelayMs = 0;
    int showDelayMs = 0;
    int closeAfterMs = -1;  // the simulated viewer closes a shown ad, watched to the end, this long after it opened;
                            // -1: it stays until closed on screen
    std::array<AdFormatBehaviour, AdFormatCount> formats{};

    AdFormatBehaviour& Format(AdFormat format) { return formats[static_cast<std::size_t>(format)]; }
    const AdFormatBehaviour& Format(AdFormat format) const { return formats[static_cast<std::size_t>(format)]; }
    // The same fill rate for every format (the --ads-fill flag).
    void SetFillRate(double rate);

    // Throws SettingsError for an unknown format or key, a negative delay or a rate outside 0 to 1.
    static AdNetworkSettings FromJson(const nlohmann::ordered_json& section);
    static AdNetworkSettings Load();
};

}  // namespace Engine::Ads
