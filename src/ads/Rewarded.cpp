#include "src/ads/Rewarded.h"

#include <utility>

#include "engine/tasks/WaitUntil.h"

namespace Modules::Ads::Formats {
namespace {
// Compared with the loads since the last Clear: failures at 1, 2 and 3 are retried, the one at 4
// ends the attempts.
constexpr int MaxLoadAttempts = 4;
}  // namespace

using Engine::Ads::AdError;

Engine::Task<> Rewarded::Load(std::string id) {
    return LoadRoutine(Engine::WeakRef<Rewarded>(this), std::move(id));
}

// Static, with a weak reference and its own copy of the id, because the wait may outlast both the
// object and the caller's string.
Engine::Task<> Rewarded::LoadRoutine(Engine::WeakRef<Rewarded> self, std::string id) {
    if (self->_isLoadInProgress) co_return;
    // Set before the wait, so further calls made while an ad is still held return instead of
    // queueing up behind it.
    self->_isLoadInProgress = true;
    if (self->_rewarded) {
        // A shown ad is forgotten when it closes or fails to show; only then is the next one made. The wait is a
        // named local: GCC 12 destroys a co_await operand's temporaries twice, which a captured WeakRef cannot bear.
        auto adGone = Engine::WaitUntil([self] { return !self || !self->_rewarded; });
        co_await adGone;
        if (!self) co_return;
    }
    Rewarded& rewarded = *self.Get();
    // The Clear that let a held ad go also emptied _id and set the count to 0, so the id comes
    // from the routine's copy and this load counts as 1.
    rewarded._id = id;
    ++rewarded._countLoad;
    rewarded._rewarded = std::make_shared<Engine::Ads::RewardedAd>(id);
    rewarded.Subscribe(*rewarded._rewarded);
    rewarded._rewarded->LoadAd(Engine::Ads::AdRequest{});
}

void Rewarded::Show(const std::string& placement, ShowCallback callback) {
    if (_placement) {
        Answer(callback, CallbackStatus::DoubleShow);
        return;
    }
    if (_rewarded && _rewarded->IsLoaded()) {
        _placement = placement;
        _showCallback = std::move(callback);
        _rewarded->Show();
        return;
    }
    Answer(callback, CallbackStatus::Failed);
    Load(_id.value_or("")).Forget();
}

void Rewarded::HandleRewardedAdFailedToLoad(const AdError&) {
    // Lowered before the retry or the callback, as Load returns at once while it is set.
    _isLoadInProgress = false;
    // A failed ad never closes, so the next LoadRoutine would wait for it without end. ReleaseAd,
    // unlike Clear, keeps _id and _countLoad, which the retry needs.
    ReleaseAd();
    if (_countLoad < MaxLoadAttempts) {
        AdEventHandoff::AfterRetryWait(*this, [](Rewarded& self) { self.Load(self._id.value_or("")).Forget(); });
        return;
    }
    const ShowCallback callback = std::exchange(_showCallback, {});
    Clear();
    Answer(callback, CallbackStatus::Failed);
}

void Rewarded::HandleUserEarnedReward(const Engine::Ads::Reward&) {
    // Tells the close handler that the request has had its answer: reward then close gives one
    // Success, close alone gives Interrupted.
    _isRewardReceived = true;
    // The ad is usually still on screen; the request stays in progress until it closes.
    Answer(_showCallback, CallbackStatus::Success);
}

void Rewarded::HandleRewardedAdClosed() {
    const ShowCallback callback = std::exchange(_showCallback, {});
    // Read before Clear, which resets it.
    const bool rewarded = _isRewardReceived;
    Clear();
    if (!rewarded) Answer(callback, CallbackStatus::Interrupted);
}

void Rewarded::HandleRewardedAdFailedToShow(const AdError&) {
    const ShowCallback callback = std::exchange(_showCallback, {});
    Clear();
    Answer(callback, CallbackStatus::Failed);
}

void Rewarded::ReleaseAd() {
    if (!_rewarded) return;
    UnSubscribe();
    _rewarded->Destroy();
    _rewarded.reset();
}

// A load waiting for the ad to go stays the one load under way.
void Rewarded::Clear() {
    ReleaseAd();
    _placement.reset();
    _showCallback = nullptr;
    _id.reset();
    _countLoad = 0;
    _isRewardReceived = false;
}

void Rewarded::Subscribe(Engine::Ads::RewardedAd& ad) {
    _handoff.Begin();
    _handoff.Posted(ad.OnAdLoaded, *this, &Rewarded::HandleRewardedAdLoaded);
    _handoff.Continued(ad.OnAdFailedToLoad, *this, &Rewarded::HandleRewardedAdFailedToLoad);
    _handoff.Posted(ad.OnAdOpening, *this, &Rewarded::HandleRewardedAdOpening);
    _handoff.Posted(ad.OnAdFailedToShow, *this, &Rewarded::HandleRewardedAdFailedToShow);
    _handoff.Posted(ad.OnUserEarnedReward, *this, &Rewarded::HandleUserEarnedReward);
    _handoff.Posted(ad.OnAdClosed, *this, &Rewarded::HandleRewardedAdClosed);
    _handoff.Direct(ad.OnPaidEvent, &Rewarded::HandlePaidEvent);
}

void Rewarded::UnSubscribe() {
    _handoff.End();
}

}  // namespace Modules::Ads::Formats
