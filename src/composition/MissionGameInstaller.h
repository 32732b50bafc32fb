#pragma once

#include "engine/di/IInstaller.h"

namespace Engine {
class DiContainer;
}
namespace Core::AdsSystem {
class BannerHolderView;
}

namespace DI {

// What the mission scene adds to the board: the mission mode itself, then the game loader, the input and the banner
// as the classic scene has them; no saved board and no classic end.
class MissionGameInstaller final : public Engine::IInstaller {
public:
    explicit MissionGameInstaller(Core::AdsSystem::BannerHolderView& bannerHolderView)
        : _bannerHolderView(bannerHolderView) {}

    void Install(Engine::DiContainer& container) override;
    // The controller, the factories of goals and limits, the interstitial rule and the tutorial.
    static void BindMissionMode(Engine::DiContainer& container);

private:
    Core::AdsSystem::BannerHolderView& _bannerHolderView;
};

}  // namespace DI
