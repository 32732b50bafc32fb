/*
 * Holds the state of a single app-open request, with the placement doubling as the busy flag. The
 * ad is held only between a successful load and Clear, so a busy format may have no ad yet.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/WeakRef.h"
#include "engine/services/ads/AppOpenAd.h"
#include "src/ads/AdEventHandoff.h"

namespace Modules::Ads::Formats {

// The app-open format: a request loads an ad and shows it as soon as it is there.
class AppOpen : public Engine::Liveness {
public:
    // DoubleShow goes to the newcomer's callback; the running request is untouched.
    enum class CallbackStatus : std::int32_t { Success = 0, Failed = 1, DoubleShow = 2 };
    using ShowCallback = std::function<void(CallbackStatus)>;

    AppOpen() = default;
    // Destroys an ad still held; a pending callback gets no answer.
    ~AppOpen() override { Clear(); }

    void LoadAndShow(const std::string& id, const std::string& placement, ShowCallback callback);
    void Load();
    void Clear();

    // The SDK's answers, once continued on the main thread.
    void AdLoadCallback(const std::shared_ptr<Engine::Ads::AppOpenAd>& ad,
                        const std::optional<Engine::Ads::AdError>& error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidDismissFullScreenContent() { Clear(); }
    void HandleAdFailedToPresentFullScreenContent(const Engine::Ads::AdError& error);
    void HandlePaidEvent(const Engine::Ads::AdValue&) {}

    bool IsBusy() const { return _placement.has_value(); }
    int CountLoad() const { return _countLoad; }
    const std::shared_ptr<Engine::Ads::AppOpenAd>& Ad() const { return _adOpen; }

private:
    void Subscribe(Engine::Ads::AppOpenAd& ad);
    void UnSubscribe();

    std::shared_ptr<Engine::Ads::AppOpenAd> _adOpen;
    std::optional<std::string> _placement;
    ShowCallback _showCallback;
    std::optional<std::string> _id;
    // Loads started for this request, the first one included; Clear sets it back to 0.
    std::int32_t _countLoad = 0;
    AdEventHandoff _handoff;
    // Carries the load answers, which arrive before there is an ad for _handoff to subscribe to.
    AdEventHandoff _loads;
};

}  // namespace Modules::Ads::Formats
