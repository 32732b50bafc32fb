/*
 * Checks which haptic kind a HapticVibrationSystem asks for, using the log line each call leaves
 * as the evidence.
 */
#include <gtest/gtest.h>

#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/HapticVibrationSystem.h"
#include "support/LogCapture.h"
#include "tests/src/frame/PrefsFolder.h"

namespace Core::Vibration {
namespace {

TEST(HapticVibrationSystem, MapsEachKindWhileVibrationIsOn) {
    Testing::PrefsFolder prefs;
    ApplicationSettingManager settings;
    HapticVibrationSystem vibration(settings);
    const std::pair<VibrationType, const char*> cases[] = {
        {VibrationType::Shift, "MediumImpact"},
        {VibrationType::WinPopup, "Success"},
        {VibrationType::NotShift, "SoftImpact"},
    };
    for (const auto& [type, kind] : cases) {
        // A fresh capture per case keeps the lines apart, so the count of 1 belongs to this call
        // alone.
        Engine::Testing::LogCapture log;
        vibration.Vibrate(type);
        EXPECT_TRUE(log.Contains(kind)) << kind;
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // One capture spans three calls that must stay silent: the None kind, a number cast to the
    // type, and a kind that did log above but now meets the switched-off setting. The setting
    // changes after the system was built, so it has to be read at call time.
    Engine::Testing::LogCapture quiet;
    vibration.Vibrate(VibrationType::None);
    vibration.Vibrate(static_cast<VibrationType>(9));
    settings.SetVibrationEnable(false);
    vibration.Vibrate(VibrationType::Shift);
    EXPECT_TRUE(quiet.Lines().empty());
}

}  // namespace
}  // namespace Core::Vibration
