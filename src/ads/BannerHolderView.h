#pragma once

#include "engine/core/WeakRef.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/Component.h"
#include "src/ads/BannerAnchor.h"

namespace Core::AdsSystem {

// Where a game scene wants its banner, one setting per orientation.
class BannerHolderView final : public Engine::Component {
public:
    struct OrientationSetting {
        // False: the banner keeps to the bottom anchor.
        bool setConcretePosition = false;
        ::Ads::Data::BannerAnchor adPosition = ::Ads::Data::BannerAnchor::Bottom;
        // Its anchored position is the banner's x and y.
        Engine::WeakRef<Engine::RectTransform> rectTransform;
    };

    OrientationSetting landscapeOrientation;
    OrientationSetting portraitOrientation;
};

}  // namespace Core::AdsSystem
