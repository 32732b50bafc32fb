#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/WeakRef.h"
#include "engine/di/IDisposable.h"
#include "engine/services/ads/InitializationStatus.h"
#include "src/ads/AdConfigs.h"
#include "src/ads/AdsSettings.h"
#include "src/ads/AppOpen.h"
#include "src/ads/IAdsFacade.h"

namespace Engine {
class IWebRequestClient;
class WebRequest;
}  // namespace Engine

namespace Modules::Ads {

// The advertising service: starts the ad network, preloads the full-screen formats, and serves the show requests
// (probe, wait for the start-up, forward, reload after the answer).
class AdsFacade final : public ::Ads::IAdsFacade, public Engine::IDisposable, public Engine::Liveness {
public:
    AdsFacade(std::shared_ptr<Formats::Banner> banner, std::shared_ptr<Formats::AppOpen> appOpen,
              std::shared_ptr<Formats::Interstitial> interstitial, std::shared_ptr<Formats::Rewarded> rewarded,
              std::shared_ptr<Formats::RewardedInterstitial> rewardedInterstitial);

    bool IsInit() const override { return _isInit; }
    const std::optional<AdapterStatusMap>& AdapterStatuses() const override { return _adapterStatuses; }
    Engine::Task<> AdOpen(std::string placement) override;
    Engine::Task<> ShowBanner(std::string adPlacement, ::Ads::Data::BannerAnchor position,
                              BannerCallback callBack) override;
    Engine::Task<> ShowBanner(std::string adPlacement, int x, int y, BannerCallback callBack) override;
    Engine::Task<> ShowInterstitial(std::string placement, InterstitialCallback showCallback) override;
    Engine::Task<bool> ShowRewarded(std::string placement, RewardedCallback showCallback) override;
    Engine::Task<> ShowRewardedInterstitial(std::string placement, RewardedInterstitialCallback showCallback) override;
    bool CanShowPlacement(const std::string& placement) const override;
    void DestroyBanner() override;
    void Dispose() override { DestroyBanner(); }

    // Starts the ad network; InitFinished runs when it reports its start-up.
    void Init();

    // One GET of the configured probe address: true when it answered. Blocks the calling thread, so the show
    // requests do not use it: they send the same GET and wait for its answer on the frame loop.
    static bool HasInternetConnection();
    // Tests put their own probe here so they never reach the network; none restores the real one.
    static void SetConnectionProbe(std::function<bool()> probe);

    const ::Ads::Data::AdConfigs& Config1() const { return _config1; }
    // Empty until the start-up has completed.
    const ::Ads::Data::AdConfig& CurrentAdConfig() const { return _currentAdConfig; }

private:
    static Engine::Task<> InitFinished(Engine::WeakRef<AdsFacade> self, Engine::Ads::InitializationStatus status);
    // The probe of a show request: the test's probe when one is set, else the GET of the probe address, answered on
    // the frame loop.
    static Engine::Task<bool> ProbeConnection(Engine::WeakRef<AdsFacade> self);
    std::shared_ptr<Engine::WebRequest> SendProbe();
    // Probe, start-up wait, then `forward` on the facade.
    static Engine::Task<> Request(Engine::WeakRef<AdsFacade> self, std::function<void(AdsFacade&)> forward);
    Engine::Task<> Request(std::function<void(AdsFacade&)> forward);
    static ::Ads::Data::AdConfigs BuildConfig(const ::Ads::Data::AdsSettings& settings);

    // Read once: the probe address and the ad units do not change while the game runs.
    ::Ads::Data::AdsSettings _settings;
    // Made on the first probe; the facade's own, apart from the connectivity checker's.
    std::shared_ptr<Engine::IWebRequestClient> _web;
    ::Ads::Data::AdConfigs _config1;
    ::Ads::Data::AdConfig _currentAdConfig;
    std::optional<AdapterStatusMap> _adapterStatuses;
    std::shared_ptr<Formats::Banner> _banner;
    std::shared_ptr<Formats::AppOpen> _appOpen;
    std::shared_ptr<Formats::Interstitial> _interstitial;
    std::shared_ptr<Formats::Rewarded> _rewarded;
    std::shared_ptr<Formats::RewardedInterstitial> _rewardedInterstitial;
    bool _isInit = false;
};

}  // namespace Modules::Ads
