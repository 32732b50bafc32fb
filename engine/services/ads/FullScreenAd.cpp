/*
 * Takes a full-screen ad through its single showing, from a show request to the end of the show.
 * RequestShow draws the outcome at once but acts on it only after the show delay, so the answer
 * depends on the state the ad has by then. EndShow finishes a running show, and subclasses turn
 * the Raise calls into their own events.
 */
#include "engine/services/ads/FullScreenAd.h"

#include "engine/services/ads/AdNetwork.h"

namespace Engine::Ads {
namespace {
// What one impression of the simulated network earns.
const AdValue ImpressionValue{1500, "USD"};
}  // namespace

void FullScreenAd::Destroy() {
    // The state changes first, so a show still waiting for its delay finds Destroyed and raises
    // nothing.
    NetworkAd::Destroy();
    if (const auto network = Network()) network->RemoveFromScreen(this);
}

void FullScreenAd::RequestShow() {
    const auto network = Network();
    if (!network || IsDestroyed()) return;
    const std::optional<AdError> failure = network->DrawShow(Format());
    // The captured self keeps the ad alive until the delayed answer has run.
    network->Schedule(network->ShowDelay(), [self = Self<FullScreenAd>(), network = network.get(), failure] {
        const State state = self->_state.load();
        if (state == State::Destroyed) return;
        // Misuse is reported ahead of the drawn failure: a second show gets AdReused even if the
        // draw failed too.
        if (state == State::Showing || state == State::Closed) {
            self->RaiseFailedToShow(AdError(AdError::AdReused, "The ad has already been shown."));
        } else if (state != State::Loaded) {
            self->RaiseFailedToShow(AdError(AdError::NotReady, "The ad is not ready."));
        } else if (failure) {
            // The screen is claimed only after the other checks, so a show that fails them doesn't
            // occupy it.
            self->RaiseFailedToShow(*failure);
        } else if (!network->TryPutOnScreen(self)) {
            self->RaiseFailedToShow(AdError(AdError::AnotherAdShowing, "Another ad is on screen."));
        } else {
            self->_state = State::Showing;
            self->RaiseShown(ImpressionValue);
        }
    });
}

void FullScreenAd::EndShow(bool watchedToEnd) {
    State showing = State::Showing;
    // The exchange lets only one call move Showing to Closed, so a repeated call, or one for an ad
    // that isn't showing, raises nothing.
    if (!_state.compare_exchange_strong(showing, State::Closed)) return;
    RaiseEnded(watchedToEnd);
}

}  // namespace Engine::Ads
