/*
 * Simulates mission turns for the bot on short-lived boards: a call builds a fresh GameUnitMap,
 * fills it, plays on it and reads the units back into a BotPosition. Play works through shift,
 * spawn, score and goals in that order, and Judge then rates the outcome. The setting holder,
 * factory and views are shared between calls, while the state of a run lives in the position.
 */
#include "src/modes/BotBoard.h"

#include <limits>

#include "src/board/GameController.h"
#include "src/board/GameUnitMap.h"
#include "src/board/GameUtil.h"
#include "src/modes/GameMissionSetting.h"

namespace Core::Game::Mission::Bot {

using Core::Game::Cell;
using Core::Game::GameController;
using Core::Game::GameUnitData;
using Core::Game::GameUnitMap;

namespace {

std::vector<GameUnitData> UnitsOf(const GameUnitMap& map) {
    std::vector<GameUnitData> units;
    units.reserve(map.Units().Count());
    map.Units().ForEach([&units](const Cell&, const GameUnitData& unit) { units.push_back(unit); });
    return units;
}

}  // namespace

BotBoard::BotBoard(std::shared_ptr<const Core::Game::Mission::GameMissionSetting> mission)
    : _mission(std::move(mission)) {
    _holder.SetSetting(_mission);
}

BotPosition BotBoard::Start() {
    GameUnitMap map(_holder, _factory, _views);
    GameController::SpawnOnNewGame(map, _mission->GameConfig);
    BotPosition position{UnitsOf(map), 0, 0, 0, 0, MissionGoals(*_mission)};
    position.totalScore = map.GetTotalScore();
    return position;
}

BotPosition BotBoard::Play(const BotPosition& from, Core::Game::GameSwipeDirection direction, bool spawn, bool& moved) {
    // Working on a copy leaves from untouched, so the caller can try several directions from the
    // same position.
    BotPosition next = from;
    GameUnitMap map(_holder, _factory, _views);
    for (const GameUnitData& unit : from.units) map.Add(unit);
    bool anyShift = false;
    bool anyMerge = false;
    map.ShiftUnits(direction, anyShift, anyMerge);
    moved = anyShift;
    ++next.swipes;
    // This returns before the combo, score and goals are touched, though the swipe is already
    // counted. The test comes before the spawn, so a board locked by this turn's spawn is reported
    // full by the next Play.
    if (!map.CanShift()) {
        next.full = true;
        next.units = UnitsOf(map);
        next.value = Judge(next, map);
        return next;
    }
    _views.Land();
    // Three merging turns in a row give 1, 2, 3, and a turn without a merge falls back to 0.
    // ScoreGain below receives the value with this turn included.
    next.comboMerge = anyMerge ? next.comboMerge + 1 : 0;
    const auto& table = _mission->GameConfig.SpawnUnitSetting;
    if (anyShift) {
        if (spawn && !table.empty()) GameController::SpawnOnFreeCell(map, GameController::GetNextScore(table));
        ++next.countShifts;
    }
    const std::int64_t delta = std::int64_t{map.GetTotalScore()} - map.PrevMapScore;
    if (delta != 0)
        next.totalScore =
            Core::Game::GameUtil::ClampScore(next.totalScore + GameController::ScoreGain(delta, next.comboMerge));
    // The goals must see the board after the spawn and the total with this turn's gain. Judge
    // reads won, so it has to come last.
    next.goals.OnStep(map, next.totalScore);
    next.won = next.goals.AllFinished();
    next.units = UnitsOf(map);
    next.value = Judge(next, map);
    return next;
}

double BotBoard::Judge(const BotPosition& position, const GameUnitMap& map) const {
    // A win outranks the other cases, and fewer swipes rate higher: 10 swipes give 999999990, 12
    // give 999999988.
    if (position.won) return 1e9 - position.swipes;
    if (position.full) return -1e9;
    const auto& config = _mission->GameConfig;
    int empty = 0;
    int pairs = 0;
    for (int x = 0; x < config.Width; ++x)
        for (int y = 0; y < config.Height; ++y) {
            const Cell cell{x, y};
            if (!map.HasUnitByCell(cell)) {
                ++empty;
                continue;
            }
            // Looking only towards x + 1 and y + 1 counts a neighbouring pair once instead of from
            // both sides.
            if (map.CanShiftTo(cell, {x + 1, y})) ++pairs;
            if (map.CanShiftTo(cell, {x, y + 1})) ++pairs;
        }
    const double distance = position.goals.Distance(map, position.totalScore, config.MultipleCoefficient);
    // Distance to the goals dominates: distance 2 with 5 empty cells and 3 pairs gives -20 + 5 +
    // 1.5 = -13.5.
    return -10.0 * distance + 1.0 * empty + 0.5 * pairs;
}

}  // namespace Core::Game::Mission::Bot
