#pragma once

namespace Core::Game::Mission {

// Why a mission failed, as its fail window is told.
enum class FailType : int { FullMap = 0, FailMission = 1 };

// The fail window's open data: the board filled up, or a limitation ran out.
struct MissionFailWindowOpenData {
    FailType failType = FailType::FullMap;
};

}  // namespace Core::Game::Mission
