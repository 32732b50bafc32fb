/*
 * Declares an interstitial that is loaded and shown through one object, with its results delivered
 * as events. Handlers are best attached before LoadAd and Show, since the answers arrive later on
 * the network's thread.
 */
#pragma once

#include <string>

#include "engine/services/ads/AdEvent.h"
#include "engine/services/ads/AdRequest.h"
#include "engine/services/ads/FullScreenAd.h"

namespace Engine::Ads {

class InterstitialAd final : public FullScreenAd {
public:
    explicit InterstitialAd(std::string adUnitId) : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId)) {}

    void LoadAd(const AdRequest& request);
    // The result comes as OnAdOpening or OnAdFailedToShow; a destroyed ad raises neither.
    void Show() { RequestShow(); }

    AdEvent<> OnAdLoaded;
    AdEvent<AdError> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<AdError> OnAdFailedToShow;
    AdEvent<AdValue> OnPaidEvent;

private:
    void RaiseShown(const AdValue& paid) override;
    void RaiseFailedToShow(const AdError& error) override { OnAdFailedToShow.Raise(error); }
    void RaiseEnded(bool) override { OnAdClosed.Raise(); }
};

}  // namespace Engine::Ads
