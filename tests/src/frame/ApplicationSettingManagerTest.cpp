/*
 * Checks how the settings manager maps its on/off switches and its launch counter to stored
 * integers. Each test opens a PrefsFolder before it builds the manager, then compares the
 * manager's answers with what PlayerPrefs holds under the same key. The switches share one table
 * of keys and accessors, so a single loop puts each of them through the same checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/platform/PlayerPrefs.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/Const.h"
#include "tests/src/frame/PrefsFolder.h"

namespace Core {
namespace {

// Member pointers let the loops call any switch's getter and setter on a manager; a new switch
// needs only a row in the table below.
struct Switch {
    const char* key;
    bool (ApplicationSettingManager::*get)() const;
    void (ApplicationSettingManager::*set)(bool);
};

const Switch Switches[] = {
    {Const::MusicEnableSaveKey, &ApplicationSettingManager::MusicEnable, &ApplicationSettingManager::SetMusicEnable},
    {Const::SoundEnableSaveKey, &ApplicationSettingManager::SoundEnable, &ApplicationSettingManager::SetSoundEnable},
    {Const::VibrationEnableSaveKey, &ApplicationSettingManager::VibrationEnable,
     &ApplicationSettingManager::SetVibrationEnable},
    {Const::ShowNumberEnableSaveKey, &ApplicationSettingManager::ShowNumber,
     &ApplicationSettingManager::SetShowNumberEnable},
};

TEST(ApplicationSettingManager, SwitchesReadOnUnlessStoredAsTwo) {
    Testing::PrefsFolder prefs;
    ApplicationSettingManager manager;
    EXPECT_EQ(manager.AmountLaunchApp(), 0);
    for (const Switch& s : Switches) {
        SCOPED_TRACE(s.key);
        EXPECT_TRUE((manager.*s.get)()) << "a fresh installation";
        // Only 2 means off, so every other number reads as on, zero and negatives included. The
        // values are stored behind the manager's back after it has already been read, so a getter
        // that kept its first answer would fail at the 2.
        for (const int stored : {0, 1, 7, -2}) {
            Engine::PlayerPrefs::SetInt(s.key, stored);
            EXPECT_TRUE((manager.*s.get)()) << stored;
        }
        Engine::PlayerPrefs::SetInt(s.key, 2);
        EXPECT_FALSE((manager.*s.get)());
    }
}

TEST(ApplicationSettingManager, SettingASwitchStoresItAndTellsTheKeyOnce) {
    Testing::PrefsFolder prefs;
    ApplicationSettingManager manager;
    std::vector<std::string> told;
    const auto onUpdateAppSetting =
        manager.UpdateAppSetting.Subscribe([&told](const std::string& key) { told.push_back(key); });
    for (const Switch& s : Switches) {
        SCOPED_TRACE(s.key);
        // Emptied for each switch, but not between the two sets below, so the list holds one key
        // after the first set and two after the second.
        told.clear();
        (manager.*s.set)(false);
        // The fallback of -1 is a value the setter does not store, so a key that was never written
        // cannot pass for a stored one.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(s.key, -1), 2);
        EXPECT_FALSE((manager.*s.get)());
        EXPECT_EQ(told, std::vector<std::string>{s.key});
        (manager.*s.set)(true);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(s.key, -1), 1);
        EXPECT_EQ(told.size(), 2u);
    }
}

TEST(ApplicationSettingManager, CountsMenuEntries) {
    Testing::PrefsFolder prefs;
    ApplicationSettingManager manager;
    manager.AddLaunchApp();
    manager.AddLaunchApp();
    EXPECT_EQ(manager.AmountLaunchApp(), 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Const::AmountLaunchApp), 2);
}

TEST(ApplicationSettingManager, TheMenuEntryCounterStopsAtItsMaximum) {
    Testing::PrefsFolder prefs;
    ApplicationSettingManager manager;
    // Starts one below the limit: the first call reaches the maximum, and the second has to leave
    // it there, since one more would overflow a signed int.
    Engine::PlayerPrefs::SetInt(Const::AmountLaunchApp, std::numeric_limits<int>::max() - 1);
    manager.AddLaunchApp();
    manager.AddLaunchApp();
    EXPECT_EQ(manager.AmountLaunchApp(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Core
