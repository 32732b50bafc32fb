#pragma once

#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/services/ads/AdEvent.h"
#include "engine/services/ads/AdPosition.h"
#include "engine/services/ads/AdRequest.h"
#include "engine/services/ads/AdSize.h"
#include "engine/services/ads/AdValue.h"
#include "engine/services/ads/NetworkAd.h"

namespace Engine::Ads {

// A banner strip at an anchor or at a custom position (x, y from the top left of the screen).
class BannerView final : public NetworkAd {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    BannerView(std::string adUnitId, AdSize size, int x, int y);

    void LoadAd(const AdRequest& request);

    const AdSize& Size() const { return _size; }
    // The anchor, or none for a custom position.
    std::optional<AdPosition> Anchor() const { return _anchor; }
    Vector2Int CustomPosition() const { return _position; }

    AdEvent<> OnAdLoaded;
    AdEvent<AdError> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<AdValue> OnPaidEvent;

private:
    AdSize _size;
    std::optional<AdPosition> _anchor;
    Vector2Int _position{};
};

}  // namespace Engine::Ads
