#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/WeakRef.h"
#include "engine/services/ads/RewardedInterstitialAd.h"
#include "src/ads/AdEventHandoff.h"

namespace Modules::Ads::Formats {

// The rewarded-interstitial format: a loaded ad is held until a show request uses it.
class RewardedInterstitial : public Engine::Liveness {
public:
    enum class CallbackStatus : std::int32_t { Success = 0, Failed = 1, DoubleShow = 2 };
    using ShowCallback = std::function<void(CallbackStatus)>;

    RewardedInterstitial() = default;
    ~RewardedInterstitial() override { Clear(); }

    void Load(const std::string& id);
    void Show(const std::string& placement, ShowCallback callback);
    void Clear();

    // The SDK's answers, once handed to the main thread.
    void ADLoadCallback(const std::shared_ptr<Engine::Ads::RewardedInterstitialAd>& ad,
                        const std::optional<Engine::Ads::AdError>& error);
    void UserEarnedRewardCallback(const Engine::Ads::Reward& reward);
    void HandleFailedToPresentFullScreenContent(const Engine::Ads::AdError& error);
    // An ad closed before it granted its reward ends the request as failed.
    void HandleAdDidDismissFullScreenContent();
    void HandlePaidEvent(const Engine::Ads::AdValue&) {}

    bool IsBusy() const { return _placement.has_value(); }
    int CountLoad() const { return _countLoad; }
    const std::shared_ptr<Engine::Ads::RewardedInterstitialAd>& Ad() const { return _rewardedInterstitial; }

private:
    void Subscribe(Engine::Ads::RewardedInterstitialAd& ad);
    void UnSubscribe();
    void EndRequest(CallbackStatus status);

    std::shared_ptr<Engine::Ads::RewardedInterstitialAd> _rewardedInterstitial;
    std::optional<std::string> _placement;
    ShowCallback _showCallback;
    std::optional<std::string> _id;
    std::int32_t _countLoad = 0;
    AdEventHandoff _handoff;
    AdEventHandoff _loads;  // load answers are not tied to an ad object's subscription
};

}  // namespace Modules::Ads::Formats
