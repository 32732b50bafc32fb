/*
 * Numbers the two themes from 1, so zero names neither.
 */
#pragma once

namespace Core::Audio {

enum class Theme : int { ClassicGameBackgroundTheme = 1, MissionGameBackgroundTheme = 2 };

}  // namespace Core::Audio
