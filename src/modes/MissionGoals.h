#pragma once

#include <vector>

#include "src/board/TileData.h"
#include "src/modes/GameMissionSetting.h"

namespace Core::Game {
class GameUnitMap;
}

namespace Core::Game::Mission::Bot {

// Where a run stands against its mission's tasks, read from the board after each turn the way the mission scene's
// tasks read it: a build goal takes the units it counts off the board, a tile goal clears the tiles under merges.
class MissionGoals {
public:
    explicit MissionGoals(const Core::Game::Mission::GameMissionSetting& mission);

    // A turn ended with the board still playable; totalScore is the score after it.
    void OnStep(Core::Game::GameUnitMap& map, int totalScore);
    bool AllFinished() const;

    // How far the run is from its goals, for the bot's judgement: 0 when every goal is met.
    double Distance(const Core::Game::GameUnitMap& map, int totalScore, int multiplier) const;

private:
    struct Goal {
        Core::Game::Mission::TaskTargetData data;
        int taken = 0;
        bool finished = false;
    };

    std::vector<Goal> _goals;
    std::vector<Core::Game::TileData> _tiles;
};

}  // namespace Core::Game::Mission::Bot
