/*
 * Gives the vibration choices fixed numbers; a zero-initialised value is None.
 */
#pragma once

namespace Core::Vibration {

enum class VibrationType : int { None = 0, Shift = 1, WinPopup = 2, NotShift = 3 };

}  // namespace Core::Vibration
