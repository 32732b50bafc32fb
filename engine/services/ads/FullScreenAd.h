#pragma once

#include "engine/services/ads/AdValue.h"
#include "engine/services/ads/NetworkAd.h"

namespace Engine::Ads {

// An ad that covers the screen while shown: one at a time, each ad object shown once.
class FullScreenAd : public NetworkAd {
public:
    void Destroy() override;

    // On the network's thread: the viewer has closed the ad.
    void EndShow(bool watchedToEnd);

protected:
    using NetworkAd::NetworkAd;

    // Shows the ad after the network's show delay, or raises why it cannot.
    void RequestShow();

    virtual void RaiseShown(const AdValue& paid) = 0;
    virtual void RaiseFailedToShow(const AdError& error) = 0;
    virtual void RaiseEnded(bool watchedToEnd) = 0;
};

}  // namespace Engine::Ads
