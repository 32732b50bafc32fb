/*
 * Keeps one portrait-or-landscape value up to date from two sources, the device's turns and the
 * screen's shape, where the latest report wins. Each handler sets CurrentOrientation first and
 * raises its event afterwards, so listeners read the new value. Subscriptions last from Initialize
 * to Dispose.
 */
#include "src/board/DeviceOrientationManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "src/board/DeviceOrientationDetect.h"

namespace Core::Game {

DeviceOrientationManager::DeviceOrientationManager(DeviceOrientationDetect& deviceOrientationDetect)
    : _deviceOrientationDetect(deviceOrientationDetect) {}

void DeviceOrientationManager::Initialize() {
    // The handlers capture this, so both subscriptions must be released before the manager goes
    // away.
    _orientationSubscription = _deviceOrientationDetect.OnOrientationChange.Subscribe(
        [this](Engine::DeviceOrientation orientation) { OrientationChange(orientation); });
    _resolutionSubscription = _deviceOrientationDetect.OnResolutionChange.Subscribe(
        [this](Engine::Vector2 resolution) { ResolutionChange(resolution); });
    // The detector reports only later changes, so the start value is taken here. No event is
    // raised for it; listeners must read CurrentOrientation themselves.
    if (Engine::Screen::width() < Engine::Screen::height()) {
        OnPortrait();
    } else {
        OnLandscape();
    }
}

void DeviceOrientationManager::Dispose() {
    _orientationSubscription.Reset();
    _resolutionSubscription.Reset();
}

void DeviceOrientationManager::OrientationChange(Engine::DeviceOrientation orientation) {
    switch (orientation) {
        case Engine::DeviceOrientation::Portrait:
        case Engine::DeviceOrientation::PortraitUpsideDown:
            OnPortrait();
            break;
        case Engine::DeviceOrientation::LandscapeLeft:
        case Engine::DeviceOrientation::LandscapeRight:
            OnLandscape();
            break;
        // Other values keep the current orientation, yet the event below still goes out.
        default:
            break;
    }
    OnOrientationChange.Raise();
}

void DeviceOrientationManager::ResolutionChange(Engine::Vector2 resolution) {
    if (resolution.x > resolution.y) {
        OnLandscape();
    } else {
        OnPortrait();
    }
    // Raised for each size report, even if the shape stays the same: 1080x1920 to 1080x1800
    // remains portrait and is still passed on.
    OnResolutionChange.Raise();
}

void DeviceOrientationManager::OnPortrait() {
    CurrentOrientation = GeneralDeviceOrientation::Portrait;
    Engine::Log::Warning("DeviceOrientationManager: CHANGE ORIENTATION: Portrait");
}

void DeviceOrientationManager::OnLandscape() {
    CurrentOrientation = GeneralDeviceOrientation::Landscape;
    Engine::Log::Warning("DeviceOrientationManager: CHANGE ORIENTATION: Landscape");
}

}  // namespace Core::Game
