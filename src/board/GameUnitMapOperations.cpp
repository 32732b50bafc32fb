/*
 * Implements undo and the changes made outside a swipe. Each booster stores a snapshot before
 * touching the board, and Undo rebuilds the board from the latest one. Changes go through Remove
 * and Spawn, which keep table and view in step.
 */
#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameUnitMap.h"
#include "src/board/GameUtil.h"

// The board operations outside a turn: undo and the boosters' changes.
namespace Core::Game {

void GameUnitMap::Undo() {
    if (!_lastStepUnits) return;
    // Loops over a list, since Remove alters the table meanwhile. The snapshot itself stays
    // stored.
    for (const auto& [cell, unit] : _gameUnitsData.ToList()) Remove(cell, true);
    for (const auto& [cell, unit] : _lastStepUnits->ToList()) Spawn(unit, false);
}

bool GameUnitMap::IncreaseBuildValue(Cell cell) {
    TakeSnapshot();
    bool any = false;
    int max = 0;
    _gameUnitsData.ForEach([&](const Cell&, const GameUnitData& unit) {
        max = any ? std::max(max, unit.Score) : unit.Score;
        any = true;
    });
    const GameUnitData* unit = _gameUnitsData.Find(cell);
    if (!unit) return false;
    // Only units below the board's highest score can grow: among 2, 4 and 8, the 4 may rise but
    // the 8 may not.
    if (unit->Score >= max || unit->Score == _unitMaxScore) return false;
    const int raised =
        GameUtil::ClampScore(static_cast<std::int64_t>(unit->Score) * _gameSettingHolder.Config().MultipleCoefficient);
    Remove(cell, true);
    Spawn(raised, cell, false);
    return true;
}

void GameUnitMap::RandomPlacing() {
    TakeSnapshot();
    // Every movable score is lifted before any is placed, so vacated cells are available too. Only
    // scores survive; ids and attributes are new.
    std::vector<int> scores;
    for (const auto& [cell, unit] : _gameUnitsData.ToList()) {
        if (unit.Score < 1 || unit.HasAttribute(GameUnitAttribute::IsChained)) continue;
        Remove(cell, true);
        scores.push_back(unit.Score);
    }
    std::vector<Cell> free = ListFreeCells();
    for (const int score : scores) {
        // Only a unit stored off the board (a damaged save) could leave the list short.
        if (free.empty()) break;
        const int r = Engine::Random::Range(0, static_cast<int>(free.size()));
        Spawn(score, free[static_cast<std::size_t>(r)], false);
        free.erase(free.begin() + r);
    }
}

// Removes just the first match.
void GameUnitMap::RemoveByValue(int value) {
    TakeSnapshot();
    for (const auto& [cell, unit] : _gameUnitsData.ToList())
        if (unit.Score == value) {
            Remove(cell, true);
            return;
        }
}

}  // namespace Core::Game
