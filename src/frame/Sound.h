/*
 * Numbers the sounds from 1 to 15 by explicit values; 0 is not named, so a zero-initialised Sound
 * equals none.
 */
#pragma once

namespace Core::Audio {

enum class Sound : int {
    UnitMerge = 1,
    MenuClick = 2,
    UnitShift = 3,
    WinPopupClassic = 4,
    FailPopup = 5,
    WinPopupMission = 6,
    CleanBuilding = 7,
    CleanChained = 8,
    Balloon = 9,
    EnrollmentUnit = 10,
    Fireworks = 11,
    FlyUnit = 12,
    WinStar1 = 13,
    WinStar2 = 14,
    WinStar3 = 15,
};

}  // namespace Core::Audio
