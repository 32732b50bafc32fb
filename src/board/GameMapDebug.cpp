/*
 * Rebuilds a flat copy of the board's cells and scores each time the Step event is raised.
 */
#include "src/board/GameMapDebug.h"

#include "src/board/GameEvents.h"
#include "src/board/GameUnitMap.h"

namespace Core::Game {

void GameMapDebug::Construct(GameUnitMap& gameUnitMap, GameEvents& gameEvents) {
    _gameUnitMap = &gameUnitMap;
    _stepSubscription = gameEvents.Step.Subscribe([this] { OnStep(); });
}

void GameMapDebug::OnStep() {
    // Cleared first, so units that have left the board do not linger in the list.
    _gameUnitList.clear();
    _gameUnitMap->Units().ForEach([this](const Cell& cell, const GameUnitData& unit) {
        _gameUnitList.push_back({cell.ToVector(), unit.Score});
    });
}

}  // namespace Core::Game
