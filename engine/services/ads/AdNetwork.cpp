/*
 * Runs queued jobs on one worker thread in order of due time and decides the outcome of loads and
 * shows by random draws. Schedule queues a job, and Run takes it out and calls it with _mutex
 * released, so a job may call back into the network. That mutex guards the queue, settings, random
 * source, screen slot and banner list, and methods ending in Locked expect it to be held. One
 * full-screen ad at most holds the screen slot; TakeOnScreen empties it.
 */
#include "engine/services/ads/AdNetwork.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/services/ads/BannerView.h"
#include "engine/services/ads/FullScreenAd.h"

namespace Engine::Ads {
namespace {

std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<AdNetwork>& CurrentNetwork() {
    static std::shared_ptr<AdNetwork> network;
    return network;
}

}  // namespace

// _settings is declared before _random, so the seed is already set when the generator reads it.
AdNetwork::AdNetwork(AdNetworkSettings settings, Clock clock)
    : _settings(settings), _random(_settings.seed), _clock(clock) {
    // Started in the body, once the other members are initialised, because Run uses them at once.
    _thread = std::thread([this] { Run(); });
}

AdNetwork::~AdNetwork() {
    {
        std::lock_guard lock(_mutex);
        // Ends Run after the job under way, and makes IdleLocked true so that callers blocked in
        // WaitUntilIdle return.
        _stopping = true;
    }
    _wake.notify_all();
    _idle.notify_all();
    // The network's own last answer may let go of it; its thread cannot wait for itself.
    if (_thread.get_id() == std::this_thread::get_id()) {
        _thread.detach();
    } else {
        _thread.join();
    }
    // These outlive the locked scope below: destroying a job or an ad can lead to
    // RemoveFromScreen, which takes _mutex itself.
    std::map<Key, Job> dropped;
    std::shared_ptr<FullScreenAd> onScreen;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_queue);
        onScreen = std::move(_onScreen);
    }
}

std::shared_ptr<AdNetwork> AdNetwork::Current() {
    std::lock_guard lock(CurrentMutex());
    auto& network = CurrentNetwork();
    // Created under the lock, so two first callers share one network. If Load throws, the slot
    // stays empty and the next call tries again.
    if (!network) network = std::make_shared<AdNetwork>(AdNetworkSettings::Load());
    return network;
}

void AdNetwork::Install(std::shared_ptr<AdNetwork> network) {
    std::shared_ptr<AdNetwork> previous;
    {
        std::lock_guard lock(CurrentMutex());
        previous = std::exchange(CurrentNetwork(), std::move(network));
    }
    // `previous` stops outside the lock, once its last ad lets go of it.
}

AdNetworkSettings AdNetwork::Settings() const {
    std::lock_guard lock(_mutex);
    return _settings;
}

// Queued jobs keep their due times, but an ad already on screen takes its length and closing time
// from the new settings at the next OnScreen call.
void AdNetwork::SetSettings(const AdNetworkSettings& settings) {
    std::lock_guard lock(_mutex);
    _settings = settings;
}

std::int64_t AdNetwork::NowLocked() const {
    if (_clock == Clock::Manual) return _manualNow;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _start).count();
}

std::int64_t AdNetwork::Now() const {
    std::lock_guard lock(_mutex);
    return NowLocked();
}

bool AdNetwork::IdleLocked() const {
    // A running job counts as busy even when the queue is empty, since it may schedule more. At
    // time 500 a job due at 500 is still pending, while one due at 501 leaves the network idle.
    return _stopping || (!_running && (_queue.empty() || _queue.begin()->first.first > NowLocked()));
}

void AdNetwork::Advance(int milliseconds) {
    if (_clock != Clock::Manual) throw std::logic_error("AdNetwork::Advance needs a manual clock");
    {
        std::lock_guard lock(_mutex);
        // The clock jumps before the jobs run. From 0, Advance(1000) runs a job due at 200 with
        // Now() at 1000, so a follow-up it schedules 100 ms later is due at 1100, not 300.
        // Negative steps count as 0.
        _manualNow += std::max(milliseconds, 0);
    }
    _wake.notify_all();
    WaitUntilIdle();
}

void AdNetwork::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    // Must not be called from a job: _running stays true until that job returns, so the wait would
    // block its own thread.
    _idle.wait(lock, [this] { return IdleLocked(); });
}

void AdNetwork::Schedule(int delayMs, Job job) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        // The counter keeps jobs with the same due time in scheduling order and their map keys
        // distinct.
        _queue.emplace(Key{NowLocked() + std::max(delayMs, 0), _scheduled++}, std::move(job));
    }
    _wake.notify_all();
}

void AdNetwork::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (!_queue.empty() && _queue.begin()->first.first <= NowLocked()) {
            // Taking the node out keeps the job alive on its own while other threads change the
            // queue during the call.
            auto node = _queue.extract(_queue.begin());
            _running = true;
            lock.unlock();
            try {
                node.mapped()();
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
            node = {};  // what the answer held (its ad) goes here, outside the lock
            lock.lock();
            _running = false;
            // Goes back to the queue before sleeping, because a notification sent while the job
            // ran found no one waiting.
            continue;
        }
        _idle.notify_all();
        // On a manual clock no job becomes due by waiting, so Run sleeps until notified. On the
        // real clock it also wakes at the front job's due time. A wake-up without cause is
        // harmless, as the loop checks again.
        if (_queue.empty() || _clock == Clock::Manual) {
            _wake.wait(lock);
        } else {
            _wake.wait_until(lock, _start + std::chrono::milliseconds(_queue.begin()->first.first));
        }
    }
    _idle.notify_all();
}

double AdNetwork::DrawLocked() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random);
}

std::optional<AdError> AdNetwork::DrawLoad(AdFormat format, const std::string& unitId) {
    // Answered before drawing, so an empty id does not use up a random number.
    if (unitId.empty()) return AdError(AdError::InvalidRequest, "Invalid request: no ad unit id.");
    std::lock_guard lock(_mutex);
    const AdFormatBehaviour& behaviour = _settings.Format(format);
    const double draw = DrawLocked();
    if (draw < behaviour.loadFailureRate) return AdError(AdError::NetworkError, "Network error.");
    // One draw decides between three outcomes. With a failure rate of 0.2 and a fill rate of 0.5,
    // served is 0.2 + 0.8 * 0.5 = 0.6: below 0.2 is a network error, from 0.2 up to 0.6 an ad, the
    // rest no fill.
    const double served = behaviour.loadFailureRate + (1.0 - behaviour.loadFailureRate) * behaviour.fillRate;
    if (draw >= served) return AdError(AdError::NoFill, "No fill.");
    return std::nullopt;
}

std::optional<AdError> AdNetwork::DrawShow(AdFormat format) {
    std::lock_guard lock(_mutex);
    const AdFormatBehaviour& behaviour = _settings.Format(format);
    if (DrawLocked() < behaviour.showFailureRate) return AdError(behaviour.showErrorCode, "The ad failed to show.");
    return std::nullopt;
}

int AdNetwork::LoadDelay(AdFormat format) const {
    std::lock_guard lock(_mutex);
    return _settings.Format(format).loadDelayMs;
}

int AdNetwork::ShowDelay() const {
    std::lock_guard lock(_mutex);
    return _settings.showDelayMs;
}

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    // The lambda releases _mutex before Schedule locks it; std::mutex is not recursive.
    const int delay = [this] {
        std::lock_guard lock(_mutex);
        return _settings.initializeDelayMs;
    }();
    Schedule(delay, [onComplete = std::move(onComplete), delay] {
        AdapterStatus status{AdapterStatus::State::Ready, "Ready", delay};
        onComplete(InitializationStatus({{"Isomerge.AdNetwork", status}}));
    });
}

void AdNetwork::SetRequestConfiguration(RequestConfiguration configuration) {
    std::lock_guard lock(_mutex);
    _requestConfiguration = std::move(configuration);
}

RequestConfiguration AdNetwork::GetRequestConfiguration() const {
    std::lock_guard lock(_mutex);
    return _requestConfiguration;
}

void AdNetwork::SetAppPauseOnBackground(bool pause) {
    std::lock_guard lock(_mutex);
    _appPauseOnBackground = pause;
}

std::optional<AdFormat> AdNetwork::OnScreenFormat() const {
    std::lock_guard lock(_mutex);
    if (!_onScreen) return std::nullopt;
    return _onScreen->Format();
}

std::optional<OnScreenAd> AdNetwork::OnScreen() const {
    std::lock_guard lock(_mutex);
    if (!_onScreen) return std::nullopt;
    const AdFormatBehaviour& behaviour = _settings.Format(_onScreen->Format());
    return OnScreenAd{_onScreen->Format(), NowLocked() - _onScreenSince, behaviour.lengthMs, behaviour.closableAfterMs,
                      _appPauseOnBackground};
}

bool AdNetwork::TapClose() {
    const std::optional<OnScreenAd> shown = OnScreen();
    if (!shown || !shown->MayClose()) return false;
    // With lengthMs 30000 and closableAfterMs 5000, a tap at 4999 is refused, one at 5000 closes
    // the ad early and one at 30000 counts as watched to the end.
    return CloseOnScreenAd(shown->WatchedToEnd());
}

void AdNetwork::AddBanner(const std::shared_ptr<BannerView>& banner) {
    std::lock_guard lock(_mutex);
    std::erase_if(_banners, [](const std::weak_ptr<BannerView>& held) { return held.expired(); });
    // A view that loads again keeps its place and is not listed twice.
    for (const auto& held : _banners)
        if (held.lock() == banner) return;
    _banners.push_back(banner);
}

std::vector<std::shared_ptr<BannerView>> AdNetwork::ShownBanners() const {
    std::vector<std::shared_ptr<BannerView>> shown;
    std::lock_guard lock(_mutex);
    for (const auto& held : _banners)
        if (auto banner = held.lock(); banner && banner->IsLoaded()) shown.push_back(std::move(banner));
    return shown;
}

bool AdNetwork::TryPutOnScreen(const std::shared_ptr<FullScreenAd>& ad) {
    int closeAfter = -1;
    {
        std::lock_guard lock(_mutex);
        if (_onScreen) return false;
        _onScreen = ad;
        _onScreenSince = NowLocked();
        closeAfter = _settings.closeAfterMs;
    }
    if (closeAfter >= 0) {
        // The weak pointer keeps the queued close from extending the ad's life. Passing the ad to
        // TakeOnScreen makes the job do nothing if a different ad is on screen by then.
        Schedule(closeAfter, [this, ad = std::weak_ptr<FullScreenAd>(ad)] {
            const auto locked = ad.lock();
            if (!locked) return;
            if (auto shown = TakeOnScreen(locked.get())) shown->EndShow(true);
        });
    }
    return true;
}

std::shared_ptr<FullScreenAd> AdNetwork::TakeOnScreen(const FullScreenAd* only) {
    std::lock_guard lock(_mutex);
    if (!_onScreen || (only && _onScreen.get() != only)) return nullptr;
    // Emptying the slot under the lock hands the ad to one caller, so a timed close and a viewer's
    // close cannot both end the same show.
    return std::exchange(_onScreen, nullptr);
}

void AdNetwork::RemoveFromScreen(const FullScreenAd* ad) {
    TakeOnScreen(ad);
}

bool AdNetwork::CloseOnScreenAd(bool watchedToEnd) {
    {
        std::lock_guard lock(_mutex);
        if (!_onScreen) return false;
    }
    // Closing through a job makes EndShow run on the network's thread. If the screen is empty by
    // then, the job does nothing.
    Schedule(0, [this, watchedToEnd] {
        if (auto shown = TakeOnScreen(nullptr)) shown->EndShow(watchedToEnd);
    });
    return true;
}

}  // namespace Engine::Ads
