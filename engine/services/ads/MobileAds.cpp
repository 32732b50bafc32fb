/*
 * Forwards each SDK call to the ad network that is current at that moment, keeping no state of its
 * own, whereas an ad object stays with the network that was current when it was made.
 */
#include "engine/services/ads/MobileAds.h"

#include "engine/services/ads/AdNetwork.h"

namespace Engine::Ads {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    AdNetwork::Current()->Initialize(std::move(onComplete));
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    AdNetwork::Current()->SetRequestConfiguration(configuration);
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
    return AdNetwork::Current()->GetRequestConfiguration();
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
    AdNetwork::Current()->SetAppPauseOnBackground(pause);
}

}  // namespace Engine::Ads
