/*
 * Loads an interstitial ahead of its request and shows it on demand. Load makes and subscribes a
 * fresh ad; Show uses it only when loaded, otherwise it answers Failed and starts another load.
 * The closing and final failure events detach the callback, reset the state and then answer, so a
 * callback may start the next load itself.
 */
#include "src/ads/Interstitial.h"

#include <utility>

namespace Modules::Ads::Formats {
namespace {
constexpr int MaxLoadAttempts = 4;
constexpr int MaxShowReloads = 5;
}  // namespace

using Engine::Ads::AdError;

void Interstitial::Load(const std::string& id) {
    _id = id;
    // Counts every load since the last Clear, retries and reloads alike; a successful load does
    // not reset it.
    ++_countLoad;
    // An ad held before is replaced without being destroyed; its handlers stay.
    _interstitial = std::make_shared<Engine::Ads::InterstitialAd>(id);
    Subscribe(*_interstitial);
    _interstitial->LoadAd(Engine::Ads::AdRequest{});
}

void Interstitial::Show(const std::string& placement, ShowCallback callback) {
    if (_placement) {
        Answer(callback, CallbackStatus::DoubleShow);
        return;
    }
    if (_interstitial && _interstitial->IsLoaded()) {
        // The format is taken only when an ad is ready, so a Failed answer from Show leaves it
        // free.
        _placement = placement;
        _showCallback = std::move(callback);
        _interstitial->Show();
        return;
    }
    Answer(callback, CallbackStatus::Failed);
    ReloadAfterFailure();
}

// The unit read after the callback has returned: the facade's callback reloads with the configured unit.
void Interstitial::ReloadAfterFailure() {
    Load(_id.value_or(""));
}

void Interstitial::HandleAdFailedToLoad(const AdError& error) {
    // NoFill ends the retries at once. Other errors at counts 1 to 3 wait and load again; at 4 the
    // state is cleared.
    if (error.GetCode() != AdError::NoFill && _countLoad < MaxLoadAttempts) {
        AdEventHandoff::AfterRetryWait(*this, [](Interstitial& self) { self.Load(self._id.value_or("")); });
        return;
    }
    const ShowCallback callback = std::exchange(_showCallback, {});
    Clear();
    Answer(callback, CallbackStatus::Failed);
}

void Interstitial::HandleAdClosed() {
    // Taken out first because Clear empties _showCallback. No new ad is loaded here; the next one
    // needs another Load.
    const ShowCallback callback = std::exchange(_showCallback, {});
    Clear();
    Answer(callback, CallbackStatus::Success);
}

void Interstitial::HandleFailedToShow(const AdError& error) {
    const ShowCallback callback = std::exchange(_showCallback, {});
    // Counts 1 to 4 allow a reload; at 5, or on NoFill, the state is cleared without one.
    if (error.GetCode() != AdError::NoFill && _countLoad < MaxShowReloads) {
        // A fresh ad is loaded for the next request; this one ends here, so the format is free again.
        _placement.reset();
        Answer(callback, CallbackStatus::Failed);
        ReloadAfterFailure();
        return;
    }
    Clear();
    Answer(callback, CallbackStatus::Failed);
}

void Interstitial::Clear() {
    if (_interstitial) {
        UnSubscribe();
        _interstitial->Destroy();
        _interstitial.reset();
    }
    _showCallback = nullptr;
    _placement.reset();
    _id.reset();
    _countLoad = 0;
}

void Interstitial::Subscribe(Engine::Ads::InterstitialAd& ad) {
    _handoff.Begin();
    _handoff.Posted(ad.OnAdLoaded, *this, &Interstitial::HandleAdLoaded);
    _handoff.Continued(ad.OnAdFailedToLoad, *this, &Interstitial::HandleAdFailedToLoad);
    _handoff.Posted(ad.OnAdOpening, *this, &Interstitial::HandleAdOpening);
    _handoff.Posted(ad.OnAdClosed, *this, &Interstitial::HandleAdClosed);
    _handoff.Posted(ad.OnAdFailedToShow, *this, &Interstitial::HandleFailedToShow);
    _handoff.Posted(ad.OnPaidEvent, *this, &Interstitial::HandlePaidEvent);
}

void Interstitial::UnSubscribe() {
    _handoff.End();
}

}  // namespace Modules::Ads::Formats
