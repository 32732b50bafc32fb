/*
 * States of an achievement row; zero is none of them.
 */
#pragma once

namespace Core::Windows::AchievementsWindow {

enum class AchievementViewStatus : int {
    InProgress = 1,
    Ready = 2,
    Received = 3,
};

}  // namespace Core::Windows::AchievementsWindow
