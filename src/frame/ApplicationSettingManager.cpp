/*
 * Routes four switches through one pair of helpers, so the named getters and setters differ only
 * in the save key they pass. A setter writes the store and then raises UpdateAppSetting with that
 * key. The launch counter shares the store but raises no event.
 */
#include "src/frame/ApplicationSettingManager.h"

#include <limits>

#include "engine/platform/PlayerPrefs.h"
#include "src/frame/Const.h"

namespace Core {

namespace {

constexpr int On = 1;
// Off has its own non-zero value because 0 is what GetEnableState reads for a key that was never
// written.
constexpr int Off = 2;

}  // namespace

bool ApplicationSettingManager::GetEnableState(const std::string& key) const {
    // Only a stored 2 reads as off; a missing key gives 0, which differs from 2, so a switch
    // nobody has touched is on.
    return Engine::PlayerPrefs::GetInt(key, 0) != Off;
}

void ApplicationSettingManager::SetEnableState(const std::string& key, bool enable) {
    Engine::PlayerPrefs::SetInt(key, enable ? On : Off);
    // Comes after the write because listeners get only the key and must read the new state back.
    // It is raised even when the value did not change.
    UpdateAppSetting.Raise(key);
}

bool ApplicationSettingManager::MusicEnable() const {
    return GetEnableState(Const::MusicEnableSaveKey);
}
bool ApplicationSettingManager::SoundEnable() const {
    return GetEnableState(Const::SoundEnableSaveKey);
}
bool ApplicationSettingManager::VibrationEnable() const {
    return GetEnableState(Const::VibrationEnableSaveKey);
}
bool ApplicationSettingManager::ShowNumber() const {
    return GetEnableState(Const::ShowNumberEnableSaveKey);
}

void ApplicationSettingManager::SetMusicEnable(bool enable) {
    SetEnableState(Const::MusicEnableSaveKey, enable);
}
void ApplicationSettingManager::SetSoundEnable(bool enable) {
    SetEnableState(Const::SoundEnableSaveKey, enable);
}
void ApplicationSettingManager::SetVibrationEnable(bool enable) {
    SetEnableState(Const::VibrationEnableSaveKey, enable);
}
void ApplicationSettingManager::SetShowNumberEnable(bool enable) {
    SetEnableState(Const::ShowNumberEnableSaveKey, enable);
}

int ApplicationSettingManager::AmountLaunchApp() const {
    return Engine::PlayerPrefs::GetInt(Const::AmountLaunchApp, 0);
}

void ApplicationSettingManager::AddLaunchApp() {
    // A counter at the most an int holds stays there: it only ever tells the first menu entry from the others.
    const int count = AmountLaunchApp();
    if (count < std::numeric_limits<int>::max()) Engine::PlayerPrefs::SetInt(Const::AmountLaunchApp, count + 1);
}

}  // namespace Core
