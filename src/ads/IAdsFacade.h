#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/services/ads/AdapterStatus.h"
#include "engine/tasks/Task.h"
#include "src/ads/Banner.h"
#include "src/ads/BannerAnchor.h"
#include "src/ads/Interstitial.h"
#include "src/ads/Rewarded.h"
#include "src/ads/RewardedInterstitial.h"

namespace Ads {

// The game's one way to ads. A show request probes the connection, waits for the ad network's start-up and then
// asks the format; its answer comes only through the callback (none when offline). The returned task is the
// request's handle: callers Forget() it.
class IAdsFacade {
public:
    using BannerCallback = std::function<void(Modules::Ads::Formats::Banner::CallbackStatus)>;
    using InterstitialCallback = std::function<void(Modules::Ads::Formats::Interstitial::CallbackStatus)>;
    using RewardedCallback = std::function<void(Modules::Ads::Formats::Rewarded::CallbackStatus)>;
    using RewardedInterstitialCallback =
        std::function<void(Modules::Ads::Formats::RewardedInterstitial::CallbackStatus)>;
    using AdapterStatusMap = std::map<std::string, Engine::Ads::AdapterStatus>;

    virtual ~IAdsFacade() = default;

    // The network has started and the first loads are under way.
    virtual bool IsInit() const = 0;
    // The adapters' states reported at start-up; none before.
    virtual const std::optional<AdapterStatusMap>& AdapterStatuses() const = 0;
    virtual Engine::Task<> AdOpen(std::string placement) = 0;
    virtual Engine::Task<> ShowBanner(std::string adPlacement, Data::BannerAnchor position,
                                      BannerCallback callBack) = 0;
    virtual Engine::Task<> ShowBanner(std::string adPlacement, int x, int y, BannerCallback callBack) = 0;
    virtual Engine::Task<> ShowInterstitial(std::string placement, InterstitialCallback showCallback) = 0;
    // Its handle ends true once the request has reached the rewarded format, whose answer then comes through the
    // callback, and false when the request ended without one (offline): what waits for the answer can be used again.
    virtual Engine::Task<bool> ShowRewarded(std::string placement, RewardedCallback showCallback) = 0;
    virtual Engine::Task<> ShowRewardedInterstitial(std::string placement,
                                                    RewardedInterstitialCallback showCallback) = 0;
    // False only when the configuration's black list names the placement.
    virtual bool CanShowPlacement(const std::string& placement) const = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Ads
