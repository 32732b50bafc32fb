#pragma once

#include <string>

namespace Core::Game::Mission {

// What a mission asks the player to do; stored as its number in the mission assets.
enum class TaskType : int { None = 0, Build = 1, Score = 2, ClearBroken = 3, CollectBalloon = 4, ClearTile = 5 };

// True for the goals a run can make; None and numbers without a member are not.
inline bool IsPlayableTask(TaskType type) {
    return type >= TaskType::Build && type <= TaskType::ClearTile;
}

}  // namespace Core::Game::Mission
