/*
 * Plays one platform haptic effect for each vibration type, and nothing for None. The player's
 * setting is asked on every call, so switching it off silences the next vibration without any
 * further step.
 */
#include "src/frame/HapticVibrationSystem.h"

#include "engine/platform/Haptics.h"
#include "src/frame/ApplicationSettingManager.h"

namespace Core::Vibration {

void HapticVibrationSystem::Vibrate(VibrationType type) {
    if (!_applicationSettingManager.VibrationEnable()) return;
    switch (type) {
        case VibrationType::Shift:
            Engine::Haptics::Play(Engine::HapticKind::MediumImpact);
            break;
        case VibrationType::WinPopup:
            Engine::Haptics::Play(Engine::HapticKind::Success);
            break;
        case VibrationType::NotShift:
            Engine::Haptics::Play(Engine::HapticKind::SoftImpact);
            break;
        case VibrationType::None:
            break;
    }
}

}  // namespace Core::Vibration
