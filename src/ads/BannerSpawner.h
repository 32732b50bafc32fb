#pragma once

#include <optional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/tasks/Task.h"

namespace Ads {
class IAdsFacade;
}
namespace Core {
class ApplicationSettingManager;
}
namespace Core::Game {
class DeviceOrientationManager;
}

namespace Core::AdsSystem {

class AdvertisementDataHolder;
class BannerHolderView;

// The one banner of a game scene: asked for once the ads have started, asked for again after every turn of the
// device, removed with the scene. Neither a first start of the game nor a running ad-free period gets one.
class BannerSpawner final : public Engine::IInitializable, public Engine::IDisposable, public Engine::Liveness {
public:
    BannerSpawner(BannerHolderView& bannerHolderView, ::Ads::IAdsFacade& adsFacade,
                  Game::DeviceOrientationManager& deviceOrientationManager,
                  AdvertisementDataHolder& advertisementDataHolder,
                  ApplicationSettingManager& applicationSettingManager);
    BannerSpawner(const BannerSpawner&) = delete;
    BannerSpawner& operator=(const BannerSpawner&) = delete;

    void Initialize() override;
    void Dispose() override;
    void OnOrientationChange();
    void SpawnBanner();
    // The placeholder's position for the current orientation; none means the bottom anchor.
    std::optional<std::pair<int, int>> GetBannerPosition();

private:
    bool BannerWanted();
    Engine::Task<> InitializeCor();
    Engine::Task<> OrientationChangeCor();

    Engine::WeakRef<BannerHolderView> _bannerHolderView;
    ::Ads::IAdsFacade& _adsFacade;
    Game::DeviceOrientationManager& _deviceOrientationManager;
    AdvertisementDataHolder& _advertisementDataHolder;
    ApplicationSettingManager& _applicationSettingManager;
    Engine::ScopedSubscription _orientationSubscription;
    // A turn of the screen in the scene's last frame must not bring a banner back after the scene let it go.
    bool _disposed = false;
};

}  // namespace Core::AdsSystem
