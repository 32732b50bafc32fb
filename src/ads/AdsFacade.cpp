/*
 * Starts the ad network and turns show requests into calls on the ad formats. The constructor
 * reads the settings, configures the network and calls Init; when the network reports back,
 * InitFinished picks the ad units, starts the preloads and sets _isInit. Each show method wraps
 * its work in a function for Request, which runs it only once the connection probe has succeeded
 * and _isInit is set. The coroutines that wait hold the facade by weak reference and check it
 * again after waiting, since it may be destroyed meanwhile.
 */
#include "src/ads/AdsFacade.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/CurlWebRequestClient.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WebClient.h"
#include "engine/platform/WebRequest.h"
#include "engine/services/ads/MobileAds.h"
#include "engine/tasks/SwitchToMainThread.h"
#include "engine/tasks/WaitUntil.h"
#include "src/ads/AdOverlayCanvas.h"
#include "src/ads/AdsConfigExtension.h"
#include "src/ads/AdsSettings.h"

namespace Modules::Ads {

using ::Ads::Data::AdConfig;
using ::Ads::Data::AdConfigs;
using ::Ads::Data::BannerAnchor;
using ::Ads::Data::BannerSizeType;
using Formats::Interstitial;
using Formats::Rewarded;

namespace {

// One probe for the whole process, shared by all facades. Empty means the configured address is
// asked.
std::function<bool()>& Probe() {
    static std::function<bool()> probe;
    return probe;
}

// Reads the settings afresh, as it has no facade to take them from. A failure to load them counts
// as no connection, like a failed read.
bool ProbeConfiguredAddress() {
    try {
        const auto settings = ::Ads::Data::AdsSettings::Load();
        return Engine::WebClient::OpenRead(settings.probeAddress, settings.probeTimeoutMs);
    } catch (...) {
        return false;
    }
}

}  // namespace

AdsFacade::AdsFacade(std::shared_ptr<Formats::Banner> banner, std::shared_ptr<Formats::AppOpen> appOpen,
                     std::shared_ptr<Formats::Interstitial> interstitial, std::shared_ptr<Formats::Rewarded> rewarded,
                     std::shared_ptr<Formats::RewardedInterstitial> rewardedInterstitial)
    : _settings(::Ads::Data::AdsSettings::Load()),
      _config1(BuildConfig(_settings)),
      _banner(std::move(banner)),
      _appOpen(std::move(appOpen)),
      _interstitial(std::move(interstitial)),
      _rewarded(std::move(rewarded)),
      _rewardedInterstitial(std::move(rewardedInterstitial)) {
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    Engine::Ads::MobileAds::SetiOSAppPauseOnBackground(true);
    Engine::Ads::RequestConfiguration configuration;
    if (_config1.testDeviceIds && !_config1.testDeviceIds->empty())
        configuration.TestDeviceIds = *_config1.testDeviceIds;
    configuration.TagForChildDirectedTreatment = Engine::Ads::ChildDirectedTreatment::Unspecified;
    Engine::Ads::MobileAds::SetRequestConfiguration(configuration);
    Init();
}

// The one entry the game ships, keyed Android; its units come from settings.json.
AdConfigs AdsFacade::BuildConfig(const ::Ads::Data::AdsSettings& settings) {
    AdConfig config;
    // The height comes from the constant that the layout uses for its free band, so the banner and
    // the band stay the same size.
    config.banner = {settings.bannerId,
                     BannerAnchor::Top,
                     0,
                     0,
                     BannerSizeType::Standard,
                     320,
                     Core::AdsSystem::AdOverlayCanvas::GameBannerHeight};
    config.appOpenId = settings.appOpenId;
    config.interstitialId = settings.interstitialId;
    config.rewardedId = settings.rewardedId;
    config.rewardedInterstitialId = settings.rewardedInterstitialId;
    AdConfigs configs;
    configs.correctParseMarker = false;
    // InitFinished looks this entry up, and the lookup throws when it is absent. _isInit would
    // then stay false and waiting requests would not go on.
    configs.platformAdsConfigs.emplace(Engine::RuntimePlatform::Android, std::move(config));
    return configs;
}

void AdsFacade::Init() {
    Engine::Ads::MobileAds::Initialize(
        [self = Engine::WeakRef<AdsFacade>(this)](const auto& status) { InitFinished(self, status).Forget(); });
}

// Takes the status by value, so the coroutine keeps its own copy across the thread switch, when
// the callback that passed it may have returned.
Engine::Task<> AdsFacade::InitFinished(Engine::WeakRef<AdsFacade> self, Engine::Ads::InitializationStatus status) {
    co_await Engine::SwitchToMainThread();
    // The facade may have been destroyed before the main thread got here.
    if (!self) co_return;
    AdsFacade& facade = *self.Get();
    facade._adapterStatuses = status.getAdapterStatusMap();
    facade._currentAdConfig = ::Ads::Data::AdsConfigExtension::GetAdConfig(facade._config1);
    const AdConfig& config = facade._currentAdConfig;
    facade._banner->Init(config.banner);
    facade._interstitial->Load(config.interstitialId);
    facade._rewarded->Load(config.rewardedId).Forget();
    facade._rewardedInterstitial->Load(config.rewardedInterstitialId);
    // Set last: a request waiting on it reads _currentAdConfig and uses the formats as soon as it
    // goes on.
    facade._isInit = true;
}

// The catch also covers a replacement probe that throws, which counts as offline.
bool AdsFacade::HasInternetConnection() {
    try {
        return Probe() ? Probe()() : ProbeConfiguredAddress();
    } catch (...) {
        return false;
    }
}

void AdsFacade::SetConnectionProbe(std::function<bool()> probe) {
    Probe() = std::move(probe);
}

// Rounds the timeout up, so 1500 ms becomes 2 s and 2000 ms stays 2 s. A null return tells
// ProbeConnection that nothing was sent.
std::shared_ptr<Engine::WebRequest> AdsFacade::SendProbe() {
    try {
        if (!_web) _web = std::make_shared<Engine::CurlWebRequestClient>();
        // The client counts whole seconds; a part of one is waited for in full.
        return _web->Get(_settings.probeAddress, (_settings.probeTimeoutMs + 999) / 1000);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);  // a probe that cannot be sent counts as no connection
        return nullptr;
    }
}

// A replacement probe answers at once, without a request. Otherwise self is used only before the
// wait, and the locals carry the rest.
Engine::Task<bool> AdsFacade::ProbeConnection(Engine::WeakRef<AdsFacade> self) {
    if (Probe()) co_return HasInternetConnection();
    if (!self) co_return false;
    // The client is kept for as long as its request is in flight, whatever becomes of the facade.
    const std::shared_ptr<Engine::WebRequest> request = self->SendProbe();
    if (!request) co_return false;
    const std::shared_ptr<Engine::IWebRequestClient> web = self->_web;
    // The raw pointer stays valid because request, held in this coroutine, outlives the wait.
    co_await Engine::WaitUntil([pending = request.get()] { return pending->isDone(); });
    co_return request->result() == Engine::WebRequest::Result::Success;
}

// When offline, or once the facade is gone, the request is dropped: forward does not run, so the
// caller's show callback gets no answer. A request made online before the start-up has finished is
// held back, not dropped.
Engine::Task<> AdsFacade::Request(Engine::WeakRef<AdsFacade> self, std::function<void(AdsFacade&)> forward) {
    auto probe = ProbeConnection(self);  // a named local, see Rewarded
    const bool online = co_await probe;
    if (!online || !self) co_return;
    if (!self->_isInit) {
        // The predicate also ends when the facade dies; waiting for _isInit alone would then read
        // a dead object.
        auto started = Engine::WaitUntil([self] { return !self || self->_isInit; });  // a named local, see Rewarded
        co_await started;
        if (!self) co_return;
    }
    forward(*self.Get());
}

Engine::Task<> AdsFacade::Request(std::function<void(AdsFacade&)> forward) {
    return Request(Engine::WeakRef<AdsFacade>(this), std::move(forward));
}

// The ad unit is read inside the function, not when AdOpen is called, because _currentAdConfig is
// empty until the start-up completes. This format is not preloaded, hence the load and show in
// one.
Engine::Task<> AdsFacade::AdOpen(std::string placement) {
    return Request([placement = std::move(placement)](AdsFacade& facade) {
        facade._appOpen->LoadAndShow(facade._currentAdConfig.appOpenId, placement, nullptr);
    });
}

Engine::Task<> AdsFacade::ShowBanner(std::string adPlacement, BannerAnchor position, BannerCallback callBack) {
    return Request([adPlacement = std::move(adPlacement), position, callBack = std::move(callBack)](AdsFacade& facade) {
        facade._banner->SetAdPosition(position);
        facade._banner->Show(adPlacement, callBack);
    });
}

Engine::Task<> AdsFacade::ShowBanner(std::string adPlacement, int x, int y, BannerCallback callBack) {
    return Request([adPlacement = std::move(adPlacement), x, y, callBack = std::move(callBack)](AdsFacade& facade) {
        facade._banner->SetPosition(x, y);
        facade._banner->Show(adPlacement, callBack);
    });
}

// The caller is answered before the next ad is loaded, and self is checked after that answer, as
// the caller's callback may end the facade. DoubleShow is the one status that starts no reload.
Engine::Task<> AdsFacade::ShowInterstitial(std::string placement, InterstitialCallback showCallback) {
    return Request([placement = std::move(placement), showCallback = std::move(showCallback)](AdsFacade& facade) {
        facade._interstitial->Show(
            placement, [self = Engine::WeakRef<AdsFacade>(&facade), showCallback](Interstitial::CallbackStatus status) {
                Formats::Answer(showCallback, status);
                if (status != Interstitial::CallbackStatus::DoubleShow && self)
                    self->_interstitial->Load(self->_currentAdConfig.interstitialId);
            });
    });
}

// The result says whether the request got as far as the rewarded format, not whether a reward was
// earned; that comes through showCallback. The flag is shared because the function handed to
// Request sets it and this coroutine reads it afterwards.
Engine::Task<bool> AdsFacade::ShowRewarded(std::string placement, RewardedCallback showCallback) {
    const auto reached = std::make_shared<bool>(false);
    Engine::Task<> request =
        Request([reached, placement = std::move(placement), showCallback = std::move(showCallback)](AdsFacade& facade) {
            *reached = true;
            facade._rewarded->Show(
                placement, [self = Engine::WeakRef<AdsFacade>(&facade), showCallback](Rewarded::CallbackStatus status) {
                    Formats::Answer(showCallback, status);
                    if (status != Rewarded::CallbackStatus::DoubleShow && self)
                        self->_rewarded->Load(self->_currentAdConfig.rewardedId).Forget();
                });
        });
    co_await request;
    co_return *reached;
}

Engine::Task<> AdsFacade::ShowRewardedInterstitial(std::string placement, RewardedInterstitialCallback showCallback) {
    return Request([placement = std::move(placement), showCallback = std::move(showCallback)](AdsFacade& facade) {
        facade._rewardedInterstitial->Show(placement, [self = Engine::WeakRef<AdsFacade>(&facade), showCallback](
                                                          Formats::RewardedInterstitial::CallbackStatus status) {
            Formats::Answer(showCallback, status);
            // Unlike the other two full-screen formats, this one reloads after every status.
            if (self) self->_rewardedInterstitial->Load(self->_currentAdConfig.rewardedInterstitialId);
        });
    });
}

// Names are compared exactly, case included. A null list allows everything, which is also the
// answer before the start-up completes, while _currentAdConfig is still empty. The show methods of
// this class do not ask it.
bool AdsFacade::CanShowPlacement(const std::string& placement) const {
    const auto& list = _currentAdConfig.blackListPlacements;
    if (!list) return true;
    return std::find(list->begin(), list->end(), placement) == list->end();
}

// Dispose comes through here too, so the call can reach the banner before it was ever shown, or a
// second time.
void AdsFacade::DestroyBanner() {
    _banner->Destroy();
}

}  // namespace Modules::Ads
