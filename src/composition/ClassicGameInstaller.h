#pragma once

#include "engine/di/IInstaller.h"

namespace Core::AdsSystem {
class BannerHolderView;
}

namespace DI {

// What the classic scene adds to the board: swipe input, orientation, the saved board, the game's end and the banner.
class ClassicGameInstaller final : public Engine::IInstaller {
public:
    explicit ClassicGameInstaller(Core::AdsSystem::BannerHolderView& bannerHolderView)
        : _bannerHolderView(bannerHolderView) {}

    void Install(Engine::DiContainer& container) override;

    // The swipe input and the orientation detector and manager, made at once; the mission scene binds the same.
    static void BindInput(Engine::DiContainer& container);
    // The scene's banner, placed by its holder view; the mission scene binds the same.
    static void BindBanner(Engine::DiContainer& container, Core::AdsSystem::BannerHolderView& bannerHolderView);

private:
    Core::AdsSystem::BannerHolderView& _bannerHolderView;
};

}  // namespace DI
