#pragma once

#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class Image;
}  // namespace Engine
namespace Engine::Ads {
class BannerView;
}

namespace Core::AdsSystem {

// The banners the network has loaded, each drawn as a strip at its anchor (or its custom place) over the game, and
// placed again whenever the screen turns. One per scene; the banners themselves belong to the network.
class BannerStripView final : public Engine::Component {
public:
    // The strips drawn now, one per shown banner.
    std::vector<Engine::Image*> Strips() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Image& Strip(std::size_t index);
    void Place(Engine::Image& strip, const Engine::Ads::BannerView& banner);

    Engine::WeakRef<Engine::Canvas> _canvas;
    std::vector<Engine::WeakRef<Engine::Image>> _strips;
};

}  // namespace Core::AdsSystem
