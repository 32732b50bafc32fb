#pragma once

#include <functional>

#include "engine/services/ads/InitializationStatus.h"
#include "engine/services/ads/RequestConfiguration.h"

namespace Engine::Ads {

// The ads SDK's entry: start-up and the settings of every request, on the process's ad network.
class MobileAds {
public:
    // Starts the network; `onComplete` is called on the network's thread once it has started.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static RequestConfiguration GetRequestConfiguration();
    // Whether the game pauses while a full-screen ad is up (a phone setting; kept for parity, nothing reads it here).
    static void SetiOSAppPauseOnBackground(bool pause);
};

}  // namespace Engine::Ads
