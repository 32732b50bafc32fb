#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/services/ads/BannerView.h"
#include "src/ads/AdEventHandoff.h"
#include "src/ads/BannerConfig.h"

namespace Modules::Ads::Formats {

// The banner format: one banner view from Show until Destroy. A request's callback hears the first load of a view.
class Banner : public Engine::Liveness {
public:
    enum class CallbackStatus : std::int32_t { Success = 0, FailedToLoad = 1, DoubleShow = 2 };
    using ShowCallback = std::function<void(CallbackStatus)>;

    Banner() = default;
    ~Banner() override { Destroy(); }

    void Init(const ::Ads::Data::BannerConfig& bannerConfig) { _bannerConfig = bannerConfig; }
    // An anchor clears a custom position.
    void SetAdPosition(::Ads::Data::BannerAnchor anchor);
    // A custom position keeps the anchor for when it is cleared.
    void SetPosition(std::int32_t x, std::int32_t y);
    void Show(const std::string& placement, ShowCallback callback);
    // Throws std::out_of_range for a size kind the SDK does not have.
    void CreateView();
    void Destroy();

    // The SDK's events, once handed to the main thread.
    void HandleAdLoaded() { _hideCallback.Raise(CallbackStatus::Success); }
    void HandleAdFailedToLoad(const Engine::Ads::AdError& error);
    void HandleAdOpening() {}
    static void HandlePaidEvent(const Engine::Ads::AdValue&) {}

    bool IsBusy() const { return _placement.has_value(); }
    const ::Ads::Data::BannerConfig& Config() const { return _bannerConfig; }
    const std::shared_ptr<Engine::Ads::BannerView>& View() const { return _view; }
    // Requests still waiting for a view's first load.
    std::size_t PendingCallbacks() const { return _hideCallback.SubscriberCount(); }

private:
    void Subscribe(Engine::Ads::BannerView& view);
    void UnSubscribe();

    ::Ads::Data::BannerConfig _bannerConfig;
    std::shared_ptr<Engine::Ads::BannerView> _view;
    // One-shot wrappers of the callbacks; each removes itself when called.
    Engine::Event<CallbackStatus> _hideCallback;
    std::optional<std::string> _placement;
    AdEventHandoff _handoff;
};

}  // namespace Modules::Ads::Formats
