#pragma once

#include <memory>
#include <vector>

#include "src/board/GameSettingHolder.h"
#include "src/board/GameSwipeDirection.h"
#include "src/board/GameUnitData.h"
#include "src/board/GameUnitDataFactory.h"
#include "src/modes/HeadlessUnitViews.h"
#include "src/modes/MissionGoals.h"

namespace Core::Game {
class GameUnitMap;
}
namespace Core::Game::Mission {
class GameMissionSetting;
}

namespace Core::Game::Mission::Bot {

// One moment of a mission run: the units in board order and what the turns so far have counted.
struct BotPosition {
    std::vector<Core::Game::GameUnitData> units;
    int totalScore = 0;
    int comboMerge = 0;
    int countShifts = 0;
    int swipes = 0;
    MissionGoals goals;
    bool full = false;
    bool won = false;
    // How good the position looks to the bot; higher is better.
    double value = 0;
};

// Plays turns of one mission on the game's own board model: the shift, the merges and the cleaning of its
// GameUnitMap, the turn's spawn and score, and the goals after it.
class BotBoard {
public:
    explicit BotBoard(std::shared_ptr<const Core::Game::Mission::GameMissionSetting> mission);
    BotBoard(const BotBoard&) = delete;
    BotBoard& operator=(const BotBoard&) = delete;

    // The board as a new game starts it: the preset units, else the start table's draws.
    BotPosition Start();
    // One swipe. Without spawn the turn places no new unit, which the search uses to look ahead without guessing.
    // moved tells whether anything shifted.
    BotPosition Play(const BotPosition& from, Core::Game::GameSwipeDirection direction, bool spawn, bool& moved);

    const Core::Game::Mission::GameMissionSetting& Mission() const { return *_mission; }

private:
    double Judge(const BotPosition& position, const Core::Game::GameUnitMap& map) const;

    std::shared_ptr<const Core::Game::Mission::GameMissionSetting> _mission;
    Core::Game::GameSettingHolder _holder;
    Core::Game::GameUnitDataFactory _factory;
    HeadlessUnitViews _views;
};

}  // namespace Core::Game::Mission::Bot
