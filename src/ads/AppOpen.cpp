/*
 * Runs one app-open request from load to dismissal. LoadAndShow records the request and Load
 * starts the SDK load, whose answer either shows the ad at once or goes round through a delayed
 * retry. The ad's own events then answer the caller and end in Clear, which frees the format for
 * the next request.
 */
#include "src/ads/AppOpen.h"

namespace Modules::Ads::Formats {
namespace {
constexpr int MaxLoadAttempts = 4;
}  // namespace

using Engine::Ads::AdError;
using Engine::Ads::AppOpenAd;

void AppOpen::LoadAndShow(const std::string& id, const std::string& placement, ShowCallback callback) {
    if (_placement) {
        Answer(callback, CallbackStatus::DoubleShow);
        return;
    }
    _id = id;
    _placement = placement;
    _showCallback = std::move(callback);
    Load();
}

void AppOpen::Load() {
    ++_countLoad;
    AppOpenAd::LoadAd(_id.value_or(""), Engine::ScreenOrientation::Landscape, Engine::Ads::AdRequest{},
                      _loads.ContinuedCallback(*this, &AppOpen::AdLoadCallback));
}

void AppOpen::AdLoadCallback(const std::shared_ptr<AppOpenAd>& ad, const std::optional<AdError>& error) {
    if (error || !ad) {
        // Load has already counted this attempt: failures 1, 2 and 3 wait and load again, failure
        // 4 gives up. The request keeps its placement throughout, so other requests get DoubleShow
        // meanwhile.
        if (_countLoad < MaxLoadAttempts) {
            AdEventHandoff::AfterRetryWait(*this, [](AppOpen& self) { self.Load(); });
            return;
        }
        // Cleared before the answer, so the callback finds the format free.
        Clear();
        Answer(_showCallback, CallbackStatus::Failed);
        return;
    }
    _adOpen = ad;
    Subscribe(*ad);
    ad->Show();
}

void AppOpen::HandleAdDidPresentFullScreenContent() {
    // Success means the ad is on screen; the format stays busy until dismissal.
    Answer(_showCallback, CallbackStatus::Success);
}

void AppOpen::HandleAdFailedToPresentFullScreenContent(const AdError&) {
    Clear();
    Answer(_showCallback, CallbackStatus::Failed);
}

// The callback stays: the next request replaces it.
void AppOpen::Clear() {
    if (_adOpen) {
        UnSubscribe();
        _adOpen->Destroy();
        _adOpen.reset();
    }
    _countLoad = 0;
    _id.reset();
    _placement.reset();
}

void AppOpen::Subscribe(AppOpenAd& ad) {
    _handoff.Begin();
    _handoff.Continued(ad.OnAdDidPresentFullScreenContent, *this, &AppOpen::HandleAdDidPresentFullScreenContent);
    _handoff.Continued(ad.OnAdDidDismissFullScreenContent, *this, &AppOpen::HandleAdDidDismissFullScreenContent);
    _handoff.Continued(ad.OnAdFailedToPresentFullScreenContent, *this,
                       &AppOpen::HandleAdFailedToPresentFullScreenContent);
    _handoff.Continued(ad.OnPaidEvent, *this, &AppOpen::HandlePaidEvent);
}

void AppOpen::UnSubscribe() {
    _handoff.End();
}

}  // namespace Modules::Ads::Formats
