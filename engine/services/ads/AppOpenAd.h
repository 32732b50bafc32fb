#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/services/ads/AdRequest.h"
#include "engine/services/ads/FullScreenContentAd.h"

namespace Engine::Ads {

class AppOpenAd final : public FullScreenContentAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

    AppOpenAd(std::string adUnitId, ScreenOrientation orientation)
        : FullScreenContentAd(AdFormat::AppOpen, std::move(adUnitId)), _orientation(orientation) {}

    // Loads an ad for the unit laid out for `orientation`; the callback gets the loaded ad, or none and the error.
    static void LoadAd(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                       LoadCallback callback);
    void Show() { RequestShow(); }
    ScreenOrientation Orientation() const { return _orientation; }

private:
    ScreenOrientation _orientation;
};

}  // namespace Engine::Ads
