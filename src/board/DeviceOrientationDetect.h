#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/input/Touch.h"

namespace Core::Game {

// Watches the screen size and the device's orientation once per frame and reports each change.
class DeviceOrientationDetect final : public Engine::IInitializable, public Engine::ITickable {
public:
    DeviceOrientationDetect() = default;
    DeviceOrientationDetect(const DeviceOrientationDetect&) = delete;
    DeviceOrientationDetect& operator=(const DeviceOrientationDetect&) = delete;

    // The new width and height in pixels.
    Engine::Event<Engine::Vector2> OnResolutionChange;
    // Only upright and sideways values; lying flat or unknown is no change.
    Engine::Event<Engine::DeviceOrientation> OnOrientationChange;

    // Takes the current size and orientation as the starting point, so only later changes are reported.
    void Initialize() override;
    void Tick() override;

private:
    static Engine::Vector2 ScreenResolution();

    Engine::Vector2 _resolution;
    Engine::DeviceOrientation _orientation = Engine::DeviceOrientation::Unknown;
};

}  // namespace Core::Game
