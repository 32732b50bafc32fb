/*
 * Answers loads through the ad's own events and, at the end of a show, raises the reward before
 * the closing event.
 */
#include "engine/services/ads/RewardedAd.h"

namespace Engine::Ads {

void RewardedAd::LoadAd(const AdRequest&) {
    LoadRaisingEvents(*this);
}

void RewardedAd::RaiseShown(const AdValue& paid) {
    OnAdOpening.Raise();
    OnPaidEvent.Raise(paid);
}

void RewardedAd::RaiseEnded(bool watchedToEnd) {
    if (watchedToEnd) OnUserEarnedReward.Raise(TheReward());
    OnAdClosed.Raise();
}

}  // namespace Engine::Ads
