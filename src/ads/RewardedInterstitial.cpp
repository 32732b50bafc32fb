/*
 * Loads one rewarded interstitial ad, holds it and reports the outcome of showing it through a
 * status callback. Load leads to ADLoadCallback, which either schedules another attempt or keeps
 * the ad and subscribes its handlers. Show marks the request as running by setting _placement, and
 * a reward, a failed presentation or an early close ends it. Those endings run Clear first and
 * EndRequest second, so the ad is gone before the caller hears the result.
 */
#include "src/ads/RewardedInterstitial.h"

#include <utility>

namespace Modules::Ads::Formats {
namespace {
// The first load counts too: failures at counts 1, 2 and 3 schedule another load, and a failure at
// count 4 gives up.
constexpr int MaxLoadAttempts = 4;
}  // namespace

using Engine::Ads::AdError;
using Engine::Ads::RewardedInterstitialAd;

void RewardedInterstitial::Load(const std::string& id) {
    _id = id;
    ++_countLoad;
    RewardedInterstitialAd::LoadAd(id, Engine::Ads::AdRequest{},
                                   _loads.ContinuedCallback(*this, &RewardedInterstitial::ADLoadCallback));
}

void RewardedInterstitial::ADLoadCallback(const std::shared_ptr<RewardedInterstitialAd>& ad,
                                          const std::optional<AdError>& error) {
    if (error || !ad) {
        if (_countLoad < MaxLoadAttempts) {
            AdEventHandoff::AfterRetryWait(*this, [](RewardedInterstitial& self) { self.Load(self._id.value_or("")); });
            return;
        }
        Clear();
        EndRequest(CallbackStatus::Failed);
        return;
    }
    _rewardedInterstitial = ad;
    Subscribe(*ad);
}

void RewardedInterstitial::Show(const std::string& placement, ShowCallback callback) {
    if (_placement) {
        Answer(callback, CallbackStatus::DoubleShow);
        return;
    }
    if (_rewardedInterstitial) {
        _placement = placement;
        _showCallback = std::move(callback);
        _rewardedInterstitial->Show(_handoff.PostedCallback(*this, &RewardedInterstitial::UserEarnedRewardCallback));
        return;
    }
    // The caller is answered at once and its callback is not stored; the load started here can
    // only serve a later Show.
    Answer(callback, CallbackStatus::Failed);
    Load(_id.value_or(""));
}

void RewardedInterstitial::UserEarnedRewardCallback(const Engine::Ads::Reward&) {
    // Resetting _placement before the answer lets the callback call Show again without getting
    // DoubleShow.
    Clear();
    EndRequest(CallbackStatus::Success);
}

void RewardedInterstitial::HandleFailedToPresentFullScreenContent(const AdError&) {
    Clear();
    EndRequest(CallbackStatus::Failed);
}

void RewardedInterstitial::HandleAdDidDismissFullScreenContent() {
    // After a reward the request has already ended and these handlers are gone; only an ad closed early gets here.
    if (!_placement) return;
    Clear();
    EndRequest(CallbackStatus::Failed);
}

// The callback outlives Clear; it is answered once and then forgotten.
void RewardedInterstitial::EndRequest(CallbackStatus status) {
    // The member is emptied before the call, so a callback stored by a nested Show is not
    // overwritten afterwards.
    const ShowCallback callback = std::exchange(_showCallback, {});
    Answer(callback, status);
}

void RewardedInterstitial::Clear() {
    if (_rewardedInterstitial) {
        // The handlers are detached while the ad still exists, ahead of Destroy and the release of
        // the reference.
        UnSubscribe();
        _rewardedInterstitial->Destroy();
        _rewardedInterstitial.reset();
    }
    _placement.reset();
    _id.reset();
    _countLoad = 0;
}

void RewardedInterstitial::Subscribe(RewardedInterstitialAd& ad) {
    _handoff.Begin();
    _handoff.Posted(ad.OnAdFailedToPresentFullScreenContent, *this,
                    &RewardedInterstitial::HandleFailedToPresentFullScreenContent);
    _handoff.Posted(ad.OnAdDidDismissFullScreenContent, *this,
                    &RewardedInterstitial::HandleAdDidDismissFullScreenContent);
    _handoff.Posted(ad.OnPaidEvent, *this, &RewardedInterstitial::HandlePaidEvent);
}

void RewardedInterstitial::UnSubscribe() {
    _handoff.End();
}

}  // namespace Modules::Ads::Formats
