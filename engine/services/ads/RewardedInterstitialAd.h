#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/services/ads/AdRequest.h"
#include "engine/services/ads/FullScreenContentAd.h"
#include "engine/services/ads/Reward.h"

namespace Engine::Ads {

class RewardedInterstitialAd final : public FullScreenContentAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;

    explicit RewardedInterstitialAd(std::string adUnitId)
        : FullScreenContentAd(AdFormat::RewardedInterstitial, std::move(adUnitId)) {}

    // Loads an ad for the unit; the callback gets the loaded ad, or none and the error.
    static void LoadAd(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    // `userEarnedRewardCallback` is called when the ad has been watched to the end.
    void Show(std::function<void(Reward)> userEarnedRewardCallback);

private:
    void RaiseEnded(bool watchedToEnd) override;

    std::mutex _rewardMutex;
    std::function<void(Reward)> _rewardCallback;
};

}  // namespace Engine::Ads
