#pragma once

namespace Core::Game {

// The two layouts the board and the banner care about.
enum class GeneralDeviceOrientation : int { Portrait = 0, Landscape = 1 };

}  // namespace Core::Game
