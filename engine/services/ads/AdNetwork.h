#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/services/ads/AdError.h"
#include "engine/services/ads/AdFormat.h"
#include "engine/services/ads/AdNetworkSettings.h"
#include "engine/services/ads/InitializationStatus.h"
#include "engine/services/ads/RequestConfiguration.h"

namespace Engine::Ads {

class BannerView;
class FullScreenAd;

// The full-screen ad on screen as its view draws it.
struct OnScreenAd {
    AdFormat format;
    std::int64_t elapsedMs;  // since it opened, on the network's clock
    int lengthMs;
    int closableAfterMs;
    // The game stands still underneath (the start-up asked for that).
    bool pausesApp;

    bool MayClose() const { return elapsedMs >= closableAfterMs; }
    bool WatchedToEnd() const { return elapsedMs >= lengthMs; }
};

// The ad network the game's ads come from, simulated: it serves requests after their delays with the configured
// fill and failure rates drawn from its seeded source, and raises every answer on its own thread, as a phone's ads
// SDK does. One network serves the process; ad objects find it when they are made.
class AdNetwork {
public:
    // Real: the network's time is the wall clock. Manual: it stands still until Advance (tests step it with frames).
    enum class Clock { Real, Manual };
    using Job = std::function<void()>;

    explicit AdNetwork(AdNetworkSettings settings, Clock clock = Clock::Real);
    // Stops the network's thread; answers still on their way are dropped.
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // The network of the process: the installed one, else one made from settings.json on first use.
    static std::shared_ptr<AdNetwork> Current();
    // Makes `network` the process's network (nullptr: back to the one made from settings.json on next use).
    static void Install(std::shared_ptr<AdNetwork> network);

    AdNetworkSettings Settings() const;
    // Later requests follow the new settings; the random source keeps its place.
    void SetSettings(const AdNetworkSettings& settings);

    // Moves a manual clock on and waits until every answer due by then has been raised.
    void Advance(int milliseconds);
    // Waits until every answer due now has been raised.
    void WaitUntilIdle();
    // Milliseconds of network time since the network started.
    std::int64_t Now() const;

    // The full-screen ad on screen, if any.
    std::optional<AdFormat> OnScreenFormat() const;
    std::optional<OnScreenAd> OnScreen() const;
    // The viewer closes the ad on screen; a rewarded one grants its reward first when it was watched to the end.
    // False when no ad is on screen.
    bool CloseOnScreenAd(bool watchedToEnd);
    // The viewer taps the ad's close button: refused (false) before the ad may be closed; watched to the end when its
    // whole length has played.
    bool TapClose();
    // The banner views that have loaded and are not destroyed, in the order they were asked to load.
    std::vector<std::shared_ptr<BannerView>> ShownBanners() const;
    // A banner view asks to load: it is drawn once it has loaded.
    void AddBanner(const std::shared_ptr<BannerView>& banner);

    // What the start-up and the ad objects use.
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    void SetRequestConfiguration(RequestConfiguration configuration);
    RequestConfiguration GetRequestConfiguration() const;
    void SetAppPauseOnBackground(bool pause);
    // The answer a load of `format` for `unitId` will get: none (an ad) or an error.
    std::optional<AdError> DrawLoad(AdFormat format, const std::string& unitId);
    // A failure for a show of a loaded ad of `format`, if the draw gives one.
    std::optional<AdError> DrawShow(AdFormat format);
    int LoadDelay(AdFormat format) const;
    int ShowDelay() const;
    // Runs `job` on the network's thread `delayMs` from now, after the jobs already due by then.
    void Schedule(int delayMs, Job job);

    // On the network's thread: puts `ad` on screen unless another is there; schedules the viewer's close.
    bool TryPutOnScreen(const std::shared_ptr<FullScreenAd>& ad);
    // Takes `ad` off screen without raising anything (a destroyed ad).
    void RemoveFromScreen(const FullScreenAd* ad);

private:
    using Key = std::pair<std::int64_t, std::uint64_t>;  // due time, then order of scheduling

    void Run();
    std::int64_t NowLocked() const;
    bool IdleLocked() const;
    double DrawLocked();
    std::shared_ptr<FullScreenAd> TakeOnScreen(const FullScreenAd* only);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::map<Key, Job> _queue;
    std::uint64_t _scheduled = 0;
    bool _running = false;
    bool _stopping = false;

    AdNetworkSettings _settings;
    std::mt19937 _random;
    RequestConfiguration _requestConfiguration;
    bool _appPauseOnBackground = false;
    std::shared_ptr<FullScreenAd> _onScreen;
    std::int64_t _onScreenSince = 0;
    std::vector<std::weak_ptr<BannerView>> _banners;

    const Clock _clock;
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::int64_t _manualNow = 0;
    std::thread _thread;
};

}  // namespace Engine::Ads
