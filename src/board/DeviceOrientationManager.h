#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/input/Touch.h"
#include "src/board/GeneralDeviceOrientation.h"

namespace Core::Game {

class DeviceOrientationDetect;

// Reduces the detector's reports to portrait or landscape and passes them on to the camera and the banner.
class DeviceOrientationManager final : public Engine::IInitializable, public Engine::IDisposable {
public:
    explicit DeviceOrientationManager(DeviceOrientationDetect& deviceOrientationDetect);
    DeviceOrientationManager(const DeviceOrientationManager&) = delete;
    DeviceOrientationManager& operator=(const DeviceOrientationManager&) = delete;

    Engine::Event<> OnResolutionChange;
    // Raised after every reported turn of the device, also one that keeps CurrentOrientation.
    Engine::Event<> OnOrientationChange;
    GeneralDeviceOrientation CurrentOrientation = GeneralDeviceOrientation::Portrait;

    // Listens to the detector and takes the start orientation from the screen's shape (square: landscape).
    void Initialize() override;
    void Dispose() override;

private:
    void OrientationChange(Engine::DeviceOrientation orientation);
    // A size change decides by shape (square: portrait).
    void ResolutionChange(Engine::Vector2 resolution);
    void OnPortrait();
    void OnLandscape();

    DeviceOrientationDetect& _deviceOrientationDetect;
    Engine::ScopedSubscription _orientationSubscription;
    Engine::ScopedSubscription _resolutionSubscription;
};

}  // namespace Core::Game
