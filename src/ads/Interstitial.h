/*
 * Separates having an ad from serving a request: the ad and its unit id can be held with no
 * request running, while the placement and callback are set only by an accepted Show. Clear drops
 * both sides.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/WeakRef.h"
#include "engine/services/ads/InterstitialAd.h"
#include "src/ads/AdEventHandoff.h"

namespace Modules::Ads::Formats {

// The interstitial format: one ad object, one show request at a time, and the retries of failed loads.
class Interstitial : public Engine::Liveness {
public:
    // Success is reported when the ad closes, not when it opens.
    enum class CallbackStatus : std::int32_t { Success = 0, Failed = 1, DoubleShow = 2 };
    using ShowCallback = std::function<void(CallbackStatus)>;

    Interstitial() = default;
    ~Interstitial() override { Clear(); }

    void Load(const std::string& id);
    void Show(const std::string& placement, ShowCallback callback);
    void Clear();

    // The SDK's events, once handed to the main thread.
    void HandleAdLoaded() {}
    void HandleAdFailedToLoad(const Engine::Ads::AdError& error);
    void HandleAdOpening() {}
    void HandleAdClosed();
    void HandleFailedToShow(const Engine::Ads::AdError& error);
    void HandlePaidEvent(const Engine::Ads::AdValue&) {}

    bool IsBusy() const { return _placement.has_value(); }
    int CountLoad() const { return _countLoad; }
    // Null before the first Load and after Clear; non-null does not mean loaded.
    const std::shared_ptr<Engine::Ads::InterstitialAd>& Ad() const { return _interstitial; }

private:
    void Subscribe(Engine::Ads::InterstitialAd& ad);
    void UnSubscribe();
    void ReloadAfterFailure();

    std::shared_ptr<Engine::Ads::InterstitialAd> _interstitial;
    std::optional<std::string> _placement;
    ShowCallback _showCallback;
    // The unit of the last Load, reused by retries and reloads until Clear forgets it.
    std::optional<std::string> _id;
    // Checked against a limit of 4 after failed loads and 5 after failed shows.
    std::int32_t _countLoad = 0;
    AdEventHandoff _handoff;
};

}  // namespace Modules::Ads::Formats
