#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Core {

// The player's switches and the menu-entry counter, kept in the player preferences: 1 on, 2 off, absent on.
// Every read goes to the store; nothing is cached.
class ApplicationSettingManager {
public:
    ApplicationSettingManager() = default;
    ApplicationSettingManager(const ApplicationSettingManager&) = delete;
    ApplicationSettingManager& operator=(const ApplicationSettingManager&) = delete;

    // Raised with the key of the switch that changed.
    Engine::Event<const std::string&> UpdateAppSetting;

    bool MusicEnable() const;
    bool SoundEnable() const;
    bool VibrationEnable() const;
    bool ShowNumber() const;

    void SetMusicEnable(bool enable);
    void SetSoundEnable(bool enable);
    void SetVibrationEnable(bool enable);
    void SetShowNumberEnable(bool enable);

    int AmountLaunchApp() const;
    void AddLaunchApp();

private:
    bool GetEnableState(const std::string& key) const;
    void SetEnableState(const std::string& key, bool enable);
};

}  // namespace Core
