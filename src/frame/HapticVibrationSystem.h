#pragma once

#include "src/frame/IVibrationSystem.h"

namespace Core {
class ApplicationSettingManager;
}

namespace Core::Vibration {

// Haptic feedback through the platform, while the player's vibration switch is on.
class HapticVibrationSystem : public IVibrationSystem {
public:
    explicit HapticVibrationSystem(ApplicationSettingManager& applicationSettingManager)
        : _applicationSettingManager(applicationSettingManager) {}
    HapticVibrationSystem(const HapticVibrationSystem&) = delete;
    HapticVibrationSystem& operator=(const HapticVibrationSystem&) = delete;

    void Vibrate(VibrationType type) override;

private:
    ApplicationSettingManager& _applicationSettingManager;
};

}  // namespace Core::Vibration
