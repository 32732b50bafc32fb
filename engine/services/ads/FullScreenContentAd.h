#pragma once

#include "engine/services/ads/AdEvent.h"
#include "engine/services/ads/FullScreenAd.h"

namespace Engine::Ads {

// The newer kind of full-screen ad, loaded through a completion: it reports the content it presents and dismisses.
class FullScreenContentAd : public FullScreenAd {
public:
    AdEvent<> OnAdDidPresentFullScreenContent;
    AdEvent<> OnAdDidDismissFullScreenContent;
    AdEvent<AdError> OnAdFailedToPresentFullScreenContent;
    AdEvent<AdValue> OnPaidEvent;

protected:
    using FullScreenAd::FullScreenAd;

    void RaiseShown(const AdValue& paid) override {
        OnAdDidPresentFullScreenContent.Raise();
        OnPaidEvent.Raise(paid);
    }
    void RaiseFailedToShow(const AdError& error) override { OnAdFailedToPresentFullScreenContent.Raise(error); }
    void RaiseEnded(bool) override { OnAdDidDismissFullScreenContent.Raise(); }
};

}  // namespace Engine::Ads
