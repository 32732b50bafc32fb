#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/services/ads/AdError.h"
#include "engine/services/ads/AdFormat.h"

namespace Engine::Ads {

class AdNetwork;

// What every ad object of the network shares: its unit, its format and where it stands. Ad objects are made with
// std::make_shared (the network keeps an ad alive while an answer for it is on its way). Their events are raised
// on the network's thread.
class NetworkAd : public std::enable_shared_from_this<NetworkAd> {
public:
    virtual ~NetworkAd() = default;
    NetworkAd(const NetworkAd&) = delete;
    NetworkAd& operator=(const NetworkAd&) = delete;

    const std::string& GetAdUnitID() const { return _adUnitId; }
    AdFormat Format() const { return _format; }
    bool IsLoaded() const { return _state.load() == State::Loaded; }
    bool IsDestroyed() const { return _state.load() == State::Destroyed; }
    // Frees the ad: nothing more is raised for it.
    virtual void Destroy();

protected:
    enum class State { New, Loading, Loaded, FailedToLoad, Showing, Closed, Destroyed };

    NetworkAd(AdFormat format, std::string adUnitId);

    // Asks the network for an ad; `done` runs on the network's thread with the error, if any, once the ad knows
    // whether it is loaded. Nothing runs for an ad destroyed meanwhile.
    void RequestLoad(std::function<void(const std::optional<AdError>&)> done);
    std::shared_ptr<AdNetwork> Network() const { return _network.lock(); }

    // A load answered through the ad's own loaded and failed-to-load events.
    template <typename Ad>
    static void LoadRaisingEvents(Ad& ad) {
        ad.RequestLoad([&ad](const std::optional<AdError>& error) {
            if (error) {
                ad.OnAdFailedToLoad.Raise(*error);
            } else {
                ad.OnAdLoaded.Raise();
            }
        });
    }
    // A load answered through a completion that gets the loaded ad, or none and the error.
    template <typename Ad, typename Callback>
    static void LoadAnswering(const std::shared_ptr<Ad>& ad, Callback callback) {
        ad->RequestLoad(
            [weak = std::weak_ptr<Ad>(ad), callback = std::move(callback)](const std::optional<AdError>& error) {
                if (error) {
                    callback(nullptr, error);
                } else {
                    callback(weak.lock(), std::nullopt);
                }
            });
    }

    template <typename T>
    std::shared_ptr<T> Self() {
        auto self = weak_from_this().lock();
        if (!self) throw std::logic_error("An ad object must be made with std::make_shared");
        return std::static_pointer_cast<T>(self);
    }

    std::atomic<State> _state{State::New};

private:
    const AdFormat _format;
    const std::string _adUnitId;
    const std::weak_ptr<AdNetwork> _network;
};

}  // namespace Engine::Ads
