/*
 * Answers loads through the ad's own events and reports a successful show as opened first, then
 * paid.
 */
#include "engine/services/ads/InterstitialAd.h"

namespace Engine::Ads {

void InterstitialAd::LoadAd(const AdRequest&) {
    LoadRaisingEvents(*this);
}

void InterstitialAd::RaiseShown(const AdValue& paid) {
    OnAdOpening.Raise();
    OnPaidEvent.Raise(paid);
}

}  // namespace Engine::Ads
