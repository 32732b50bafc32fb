#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "src/ads/AdsFacade.h"

namespace TestSupport {

// While it lives, the game is offline and no test reaches out of the machine: the settings point the connectivity
// probe at a local port where nothing listens, and the ads facade's probe answers "offline" without asking anyone.
// The settings go into the test's own data folder. Only for tests that link the whole game.
class OfflineProbe {
public:
    explicit OfflineProbe(const std::filesystem::path& dataDir) {
        const auto assets = WriteSettings(dataDir);
        Engine::Resources::SetExtraFolder(assets);
        Engine::Settings::Reload();
        SetAdsOnline(false);
    }
    ~OfflineProbe() {
        SetAdsOnline(false);
        Engine::Resources::SetExtraFolder(std::nullopt);
        Engine::Settings::Reload();
    }
    OfflineProbe(const OfflineProbe&) = delete;
    OfflineProbe& operator=(const OfflineProbe&) = delete;

    // The test's settings in its data folder's assets (the folder, returned), the connectivity probe aimed at
    // `pingURL`; a caller that changes them afterwards reloads the settings.
    static std::filesystem::path WriteSettings(const std::filesystem::path& dataDir,
                                               const std::string& pingURL = "http://127.0.0.1:9/") {
        const auto assets = dataDir / "assets";
        std::filesystem::create_directories(assets);
        std::ofstream(assets / "settings.json") << R"({
  "connectivity": {"pingURL": ")" << pingURL << R"("},
  "ads": {
    "probeAddress": "http://127.0.0.1:9/",
    "probeTimeoutMs": 100,
    "units": {"banner": "test-banner", "appOpen": "test-app-open", "interstitial": "test-interstitial",
              "rewarded": "test-rewarded", "rewardedInterstitial": "test-rewarded-interstitial"}
  }
})";
        return assets;
    }

    // What the ads facade's probe answers from now on; the simulated network is served either way.
    static void SetAdsOnline(bool online) {
        Modules::Ads::AdsFacade::SetConnectionProbe([online] { return online; });
    }
};

}  // namespace TestSupport
