/*
 * Loads the ad through a completion and holds the reward callback from Show until the show ends,
 * when it runs ahead of the dismissal event.
 */
#include "engine/services/ads/RewardedInterstitialAd.h"

#include "engine/services/ads/RewardedAd.h"

namespace Engine::Ads {

void RewardedInterstitialAd::LoadAd(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    LoadAnswering(std::make_shared<RewardedInterstitialAd>(adUnitId), std::move(callback));
}

void RewardedInterstitialAd::Show(std::function<void(Reward)> userEarnedRewardCallback) {
    {
        // Show and RaiseEnded may run on different threads, so the callback is guarded; it is
        // stored before the request so that the end of the show finds it.
        std::lock_guard lock(_rewardMutex);
        _rewardCallback = std::move(userEarnedRewardCallback);
    }
    RequestShow();
}

void RewardedInterstitialAd::RaiseEnded(bool watchedToEnd) {
    std::function<void(Reward)> reward;
    {
        std::lock_guard lock(_rewardMutex);
        // Copied out so that the callback runs without the lock; one that calls Show again would
        // otherwise deadlock.
        reward = _rewardCallback;
    }
    if (watchedToEnd && reward) reward(RewardedAd::TheReward());
    FullScreenContentAd::RaiseEnded(watchedToEnd);
}

}  // namespace Engine::Ads
