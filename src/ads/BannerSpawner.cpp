/*
 * Asks the ads facade for a scene's banner and keeps its place in step with the screen's
 * orientation. Initialize starts a task that waits for the ads to be ready and then spawns the
 * banner; each orientation change starts another that destroys the banner and spawns it again.
 * Both tasks can outlive the scene, so after a wait they check a weak reference and the _disposed
 * flag before acting.
 */
#include "src/ads/BannerSpawner.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tasks/Tasks.h"
#include "src/ads/AdPlacements.h"
#include "src/ads/AdvertisementDataHolder.h"
#include "src/ads/BannerHolderView.h"
#include "src/ads/IAdsFacade.h"
#include "src/board/DeviceOrientationManager.h"
#include "src/frame/ApplicationSettingManager.h"

namespace Core::AdsSystem {

using Game::GeneralDeviceOrientation;

BannerSpawner::BannerSpawner(BannerHolderView& bannerHolderView, ::Ads::IAdsFacade& adsFacade,
                             Game::DeviceOrientationManager& deviceOrientationManager,
                             AdvertisementDataHolder& advertisementDataHolder,
                             ApplicationSettingManager& applicationSettingManager)
    : _bannerHolderView(&bannerHolderView),
      _adsFacade(adsFacade),
      _deviceOrientationManager(deviceOrientationManager),
      _advertisementDataHolder(advertisementDataHolder),
      _applicationSettingManager(applicationSettingManager) {
    // When no banner is wanted at construction, turns are not listened to at all, so a turn cannot
    // create one.
    if (BannerWanted())
        _orientationSubscription =
            _deviceOrientationManager.OnOrientationChange.Subscribe([this] { OnOrientationChange(); });
}

bool BannerSpawner::BannerWanted() {
    return _applicationSettingManager.AmountLaunchApp() != 0 && !_advertisementDataHolder.IsDisableAds();
}

void BannerSpawner::Initialize() {
    InitializeCor().Forget();
}

Engine::Task<> BannerSpawner::InitializeCor() {
    if (!BannerWanted()) co_return;
    // The reference is taken before the first suspension; after it, the task reaches the object
    // only through self.
    Engine::WeakRef<BannerSpawner> self(this);
    if (!_adsFacade.IsInit()) {
        // The wait also ends when the spawner is gone; otherwise it would go on for as long as the
        // ads failed to start.
        auto started = Engine::WaitUntil([self] { return !self || self->_adsFacade.IsInit(); });
        co_await started;
    }
    // An object can be disposed and still alive, so both conditions are needed.
    if (self && !self->_disposed) self->SpawnBanner();
}

void BannerSpawner::OnOrientationChange() {
    OrientationChangeCor().Forget();
}

Engine::Task<> BannerSpawner::OrientationChangeCor() {
    Engine::WeakRef<BannerSpawner> self(this);
    // The work resumes after a yield, by which time the scene may have been closed.
    co_await Engine::Yield();
    if (!self || self->_disposed) co_return;
    // The old banner has to go first: Banner::Show answers DoubleShow while a placement is held.
    self->_adsFacade.DestroyBanner();
    self->SpawnBanner();
}

void BannerSpawner::Dispose() {
    // Set first, so a task still waiting finds it when it resumes and does not spawn a banner
    // after this one is removed.
    _disposed = true;
    _adsFacade.DestroyBanner();
    _orientationSubscription = {};
}

void BannerSpawner::SpawnBanner() {
    if (const auto position = GetBannerPosition())
        _adsFacade.ShowBanner(AdPlacements::StartMission, position->first, position->second, nullptr).Forget();
    else
        _adsFacade.ShowBanner(AdPlacements::StartMission, ::Ads::Data::BannerAnchor::Bottom, nullptr).Forget();
}

// Picks the setting for the current orientation and reads its placeholder. An orientation other
// than portrait or landscape, a setting without a concrete position, or a lost view or placeholder
// gives no position.
std::optional<std::pair<int, int>> BannerSpawner::GetBannerPosition() {
    if (!_bannerHolderView) return std::nullopt;
    const GeneralDeviceOrientation orientation = _deviceOrientationManager.CurrentOrientation;
    const BannerHolderView::OrientationSetting* setting = nullptr;
    if (orientation == GeneralDeviceOrientation::Portrait) setting = &_bannerHolderView->portraitOrientation;
    if (orientation == GeneralDeviceOrientation::Landscape) setting = &_bannerHolderView->landscapeOrientation;
    if (!setting || !setting->setConcretePosition || !setting->rectTransform) return std::nullopt;
    const Engine::Vector2 position = setting->rectTransform->anchoredPosition();
    // The two branches differ only in the log text; the position is returned the same way for both
    // orientations.
    if (orientation == GeneralDeviceOrientation::Landscape)
        Engine::Log::Warning("BannerSpawner: CHANGE BANNER POS: (" + std::to_string(position.x) + ", " +
                             std::to_string(position.y) + ")");
    else
        Engine::Log::Warning("BannerSpawner: CHANGE BANNER POS: ");
    // The cast cuts the fraction toward zero: 12.7 becomes 12 and -3.9 becomes -3.
    return std::pair{static_cast<int>(position.x), static_cast<int>(position.y)};
}

}  // namespace Core::AdsSystem
