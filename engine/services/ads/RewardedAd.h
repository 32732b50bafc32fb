/*
 * Declares a rewarded ad that is loaded and shown through one object, with results delivered as
 * events on the network's thread. A show that ends early still closes but earns nothing.
 */
#pragma once

#include <string>

#include "engine/services/ads/AdEvent.h"
#include "engine/services/ads/AdRequest.h"
#include "engine/services/ads/FullScreenAd.h"
#include "engine/services/ads/Reward.h"

namespace Engine::Ads {

class RewardedAd final : public FullScreenAd {
public:
    explicit RewardedAd(std::string adUnitId) : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId)) {}

    void LoadAd(const AdRequest& request);
    void Show() { RequestShow(); }

    AdEvent<> OnAdLoaded;
    AdEvent<AdError> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<AdError> OnAdFailedToShow;
    // Raised before OnAdClosed, and only for a show watched to the end, so a close handler can
    // already rely on the reward having been announced.
    AdEvent<Reward> OnUserEarnedReward;
    AdEvent<> OnAdClosed;
    AdEvent<AdValue> OnPaidEvent;

    // What watching one to the end earns.
    static Reward TheReward() { return {"Reward", 1.0}; }

private:
    void RaiseShown(const AdValue& paid) override;
    void RaiseFailedToShow(const AdError& error) override { OnAdFailedToShow.Raise(error); }
    void RaiseEnded(bool watchedToEnd) override;
};

}  // namespace Engine::Ads
