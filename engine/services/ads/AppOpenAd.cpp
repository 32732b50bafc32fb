/*
 * Starts a load by making the ad up front and passing it with the callback to LoadAnswering; the
 * request is ignored.
 */
#include "engine/services/ads/AppOpenAd.h"

namespace Engine::Ads {

void AppOpenAd::LoadAd(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest&,
                       LoadCallback callback) {
    LoadAnswering(std::make_shared<AppOpenAd>(adUnitId, orientation), std::move(callback));
}

}  // namespace Engine::Ads
