#pragma once

#include "engine/di/IInstaller.h"

namespace Core::AdsSystem {
class BannerHolderView;
}

namespace DI {

// What the mission scene adds to the board. The mission mode's own bindings (controller, task and limitation
// factories, interstitial, tutorial) come first once they exist; today it is the game loader, the input and the banner.
class MissionGameInstaller final : public Engine::IInstaller {
public:
    explicit MissionGameInstaller(Core::AdsSystem::BannerHolderView& bannerHolderView)
        : _bannerHolderView(bannerHolderView) {}

    void Install(Engine::DiContainer& container) override;

private:
    Core::AdsSystem::BannerHolderView& _bannerHolderView;
};

}  // namespace DI
