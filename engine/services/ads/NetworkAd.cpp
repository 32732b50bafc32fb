/*
 * Ties an ad to the current network and runs its loads: the outcome is drawn at the request, but
 * the state and the caller learn it only after the load delay.
 */
#include "engine/services/ads/NetworkAd.h"

#include "engine/services/ads/AdNetwork.h"

namespace Engine::Ads {

NetworkAd::NetworkAd(AdFormat format, std::string adUnitId)
    : _format(format), _adUnitId(std::move(adUnitId)), _network(AdNetwork::Current()) {}

void NetworkAd::Destroy() {
    _state = State::Destroyed;
}

void NetworkAd::RequestLoad(std::function<void(const std::optional<AdError>&)> done) {
    const auto network = Network();
    // With the network gone or the ad destroyed, the request ends here and done is not called.
    if (!network || IsDestroyed()) return;
    _state = State::Loading;
    const std::optional<AdError> outcome = network->DrawLoad(_format, _adUnitId);
    network->Schedule(network->LoadDelay(_format), [self = Self<NetworkAd>(), outcome, done = std::move(done)] {
        State loading = State::Loading;
        // Only an ad still in Loading takes the outcome as its state. On failure the exchange puts
        // the actual state into loading, which is how the next check recognises a destroyed ad.
        if (!self->_state.compare_exchange_strong(loading, outcome ? State::FailedToLoad : State::Loaded)) {
            if (loading == State::Destroyed) return;
        }
        done(outcome);
    });
}

}  // namespace Engine::Ads
