#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/WeakRef.h"
#include "engine/services/ads/RewardedAd.h"
#include "engine/tasks/Task.h"
#include "src/ads/AdEventHandoff.h"

namespace Modules::Ads::Formats {

// The rewarded format. Its load waits for a shown ad to go before it makes the next one, and runs one at a time.
class Rewarded : public Engine::Liveness {
public:
    enum class CallbackStatus : std::int32_t { Success = 0, Failed = 1, Interrupted = 2, DoubleShow = 3 };
    using ShowCallback = std::function<void(CallbackStatus)>;

    Rewarded() = default;
    ~Rewarded() override { Clear(); }

    // Started and not awaited; returns at once while another load is under way.
    Engine::Task<> Load(std::string id);
    void Show(const std::string& placement, ShowCallback callback);
    void Clear();

    // The SDK's events, once handed to the main thread.
    void HandleRewardedAdLoaded() { _isLoadInProgress = false; }
    void HandleRewardedAdFailedToLoad(const Engine::Ads::AdError& error);
    void HandleRewardedAdOpening() {}
    void HandleRewardedAdFailedToShow(const Engine::Ads::AdError& error);
    void HandleUserEarnedReward(const Engine::Ads::Reward& reward);
    void HandleRewardedAdClosed();
    static void HandlePaidEvent(const Engine::Ads::AdValue&) {}

    bool IsBusy() const { return _placement.has_value(); }
    bool IsLoadInProgress() const { return _isLoadInProgress; }
    int CountLoad() const { return _countLoad; }
    const std::shared_ptr<Engine::Ads::RewardedAd>& Ad() const { return _rewarded; }

private:
    static Engine::Task<> LoadRoutine(Engine::WeakRef<Rewarded> self, std::string id);
    void Subscribe(Engine::Ads::RewardedAd& ad);
    void UnSubscribe();
    void ReleaseAd();

    std::shared_ptr<Engine::Ads::RewardedAd> _rewarded;
    std::optional<std::string> _placement;
    ShowCallback _showCallback;
    std::optional<std::string> _id;
    std::int32_t _countLoad = 0;
    bool _isRewardReceived = false;
    bool _isLoadInProgress = false;
    AdEventHandoff _handoff;
};

}  // namespace Modules::Ads::Formats
