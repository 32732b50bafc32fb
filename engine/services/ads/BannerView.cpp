/*
 * Sets up banner views at an anchor or at custom coordinates, and registers them with the network
 * when they load.
 */
#include "engine/services/ads/BannerView.h"

#include "engine/services/ads/AdNetwork.h"

namespace Engine::Ads {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : NetworkAd(AdFormat::Banner, std::move(adUnitId)), _size(size), _anchor(position) {}

BannerView::BannerView(std::string adUnitId, AdSize size, int x, int y)
    : NetworkAd(AdFormat::Banner, std::move(adUnitId)), _size(size), _position{x, y} {}

void BannerView::LoadAd(const AdRequest&) {
    // Registered before loading starts, so ShownBanners lists views in request order; it skips
    // this one until IsLoaded is true.
    if (const auto network = Network(); network && !IsDestroyed()) network->AddBanner(Self<BannerView>());
    LoadRaisingEvents(*this);
}

}  // namespace Engine::Ads
