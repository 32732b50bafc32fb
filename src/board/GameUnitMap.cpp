/*
 * Holds the board's units by cell and plays a swipe on them. ShiftUnits clears the merge marks,
 * stores the score and a snapshot, then visits the cells from the far side backwards; each movable
 * unit finds its target and either merges, slides or stays. The table is the truth, and the view
 * side is told of spawns, removals, moves and merges so it can follow. In return the view side's
 * MultipleView event leads back into CheckCleanable, which wears down cleanable units around the
 * reported cell.
 */
#include "src/board/GameUnitMap.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameUnitDataFactory.h"
#include "src/board/GameUtil.h"
#include "src/board/IUnitViewSide.h"

namespace Core::Game {

namespace {

// A unit with any one of these flags is not moved by a swipe. IsMerged is here so that a unit made
// during this swipe stays where it was made; balloon and single units still move.
constexpr GameUnitAttribute NotMoving = GameUnitAttribute::IsMerged | GameUnitAttribute::IsChained |
                                        GameUnitAttribute::IsCleanable | GameUnitAttribute::IsStuck;

// True when at least one flag is shared, unlike HasAttribute, which needs all of them. With
// NotMoving, HasAttribute would only match a unit that is merged, chained, cleanable and stuck at
// once.
bool HasAny(const GameUnitData& unit, GameUnitAttribute flags) {
    return (unit.Attributes() & flags) != GameUnitAttribute::None;
}

}  // namespace

GameUnitMap::GameUnitMap(GameSettingHolder& gameSettingHolder, const GameUnitDataFactory& gameUnitDataFactory,
                         IUnitViewSide& unitViewSide)
    : _gameSettingHolder(gameSettingHolder), _gameUnitDataFactory(gameUnitDataFactory), _unitViewSide(unitViewSide) {
    const GameConfig& config = _gameSettingHolder.Config();
    _width = config.Width;
    _height = config.Height;
    _unitMaxScore = config.UnitMaxScore;
    // The callback captures this, so the subscription must end before the map does; the destructor
    // sees to that through Dispose.
    _multipleViewSubscription = _unitViewSide.MultipleView.Subscribe([this](Cell cell) { CheckCleanable(cell); });
}

GameUnitMap::~GameUnitMap() {
    Dispose();
}

void GameUnitMap::Dispose() {
    _multipleViewSubscription.Reset();
}

bool GameUnitMap::GetUnitByCell(Cell cell, GameUnitData& unit) const {
    if (const GameUnitData* found = _gameUnitsData.Find(cell)) {
        unit = *found;
        return true;
    }
    unit = GameUnitData{};
    return false;
}

void GameUnitMap::Add(const GameUnitData& unit) {
    _gameUnitsData.Add(unit.GetCell(), unit);
}

void GameUnitMap::Add(int score, Cell cell, bool isMerged) {
    GameUnitData unit = _gameUnitDataFactory.Create();
    unit.Score = score;
    unit.SetPosition(cell);
    if (isMerged) unit.AddAttribute(GameUnitAttribute::IsMerged);
    Add(unit);
}

void GameUnitMap::Spawn(GameUnitData unit, bool fromStartSpawn) {
    if (fromStartSpawn) unit.AddAttribute(GameUnitAttribute::FromSpawn);
    // The table comes first: if the cell is taken, Add throws and the view never hears of the
    // unit.
    Add(unit);
    _unitViewSide.Add(unit);
}

void GameUnitMap::Spawn(int score, Cell cell, bool fromSpawn) {
    GameUnitData unit = _gameUnitDataFactory.Create();
    unit.Score = score;
    unit.SetPosition(cell);
    if (fromSpawn) unit.AddAttribute(GameUnitAttribute::FromSpawn);
    Add(unit);
    _unitViewSide.Add(unit);
}

void GameUnitMap::Remove(Cell cell, bool destroyView) {
    // An empty cell ends the call here, so the view is told only about units that were really
    // removed.
    if (!_gameUnitsData.Remove(cell)) return;
    _unitViewSide.Remove(cell, destroyView);
}

std::vector<Cell> GameUnitMap::ListFreeCells() const {
    std::vector<Cell> free;
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y)
            if (!HasUnitByCell({x, y})) free.emplace_back(x, y);
    return free;
}

std::optional<Cell> GameUnitMap::GetRandomFreeCell() const {
    const std::vector<Cell> free = ListFreeCells();
    // A full board has nothing to draw from, so the random index is never taken from an empty
    // list.
    if (free.empty()) return std::nullopt;
    return free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
}

// Skips units flagged FromSpawn. A merge makes a new record without that flag, so its result
// counts even if both sources did not. The sum is kept in 64 bits and clamped once at the end.
int GameUnitMap::GetTotalScore() const {
    std::int64_t total = 0;
    _gameUnitsData.ForEach([&total](const Cell&, const GameUnitData& unit) {
        if (!unit.HasAttribute(GameUnitAttribute::FromSpawn)) total += GameUtil::GetAllScoreFromValue(unit.Score);
    });
    return GameUtil::ClampScore(total);
}

// Both flags are only ever set to true here, so the caller must clear them before the call. The
// score and snapshot are taken before anything moves, and the snapshot is what Undo restores.
void GameUnitMap::ShiftUnits(GameSwipeDirection direction, bool& anyShift, bool& anyMerge) {
    ResetMerged();
    PrevMapScore = GetTotalScore();
    TakeSnapshot();
    switch (direction) {
        case GameSwipeDirection::Up:
            // Starts one row below the top, since the top row has nowhere to go, and works
            // downwards so units ahead have settled before those behind them. With height 4 the
            // rows run 2, 1, 0. The other directions mirror this.
            for (int y = _height - 2; y >= 0; --y)
                for (int x = 0; x < _width; ++x) TryShift({x, y}, direction, anyShift, anyMerge);
            break;
        case GameSwipeDirection::Down:
            for (int y = 1; y < _height; ++y)
                for (int x = 0; x < _width; ++x) TryShift({x, y}, direction, anyShift, anyMerge);
            break;
        case GameSwipeDirection::Right:
            for (int x = _width - 2; x >= 0; --x)
                for (int y = 0; y < _height; ++y) TryShift({x, y}, direction, anyShift, anyMerge);
            break;
        case GameSwipeDirection::Left:
            for (int x = 1; x < _width; ++x)
                for (int y = 0; y < _height; ++y) TryShift({x, y}, direction, anyShift, anyMerge);
            break;
        default:
            GetDirectionCell(direction);  // throws the out-of-range error
    }
}

void GameUnitMap::ResetMerged() {
    _gameUnitsData.ForEachValue([](GameUnitData& unit) { unit.RemoveAttribute(GameUnitAttribute::IsMerged); });
}

void GameUnitMap::TryShift(Cell cell, GameSwipeDirection direction, bool& anyShift, bool& anyMerge) {
    const GameUnitData* unit = _gameUnitsData.Find(cell);
    if (!unit || HasAny(*unit, NotMoving)) return;
    ShiftUnit(cell, direction, anyShift, anyMerge);
}

// Walks from base until the edge or a unit stops it. The result is either the last empty cell,
// base itself if there is none, or the occupied cell that blocks the way. On a row of width 5, a
// unit at x = 1 going right gets 4 both when the row ahead is empty and when a unit stands at 4,
// so ShiftUnit must check which it was.
Cell GameUnitMap::GetTargetCellByDirection(Cell base, GameSwipeDirection direction) const {
    const Cell step = GetDirectionCell(direction);
    Cell current = base;
    while (true) {
        const Cell next = current + step;
        if (IsOverEdgeCell(next)) return current;
        if (HasUnitByCell(next)) return next;
        current = next;
    }
}

void GameUnitMap::ShiftUnit(Cell base, GameSwipeDirection direction, bool& anyShift, bool& anyMerge) {
    Cell target = GetTargetCellByDirection(base, direction);
    const GameUnitData* targetUnit = _gameUnitsData.Find(target);
    // An adjacent unit that cannot combine blocks the move completely, so neither flag is set.
    if (base.IsNeighbor(target) && targetUnit && !CanShiftTo(base, target)) return;

    const GameUnitData& unit = *_gameUnitsData.Find(base);
    if (targetUnit) {
        // The IsMerged test limits a cell to one merge per swipe. Going up with a coefficient of
        // 2, scores 4, 2, 2 from bottom to top first turn the two 2s into a 4 at the top; the
        // lower 4 then stops beneath it instead of making 8.
        const bool canMerge = unit.Score != _unitMaxScore && !targetUnit->HasAttribute(GameUnitAttribute::IsMerged) &&
                              !targetUnit->HasAttribute(GameUnitAttribute::IsSingle) && unit.Score == targetUnit->Score;
        if (canMerge) {
            anyShift = true;
            MultipleUnits(base, target);
            anyMerge = true;
            return;
        }
        // No merge, so step back to the empty cell before the blocker: blocked at x = 4 going
        // right, the unit lands on 3.
        target = target + GetDirectionCell(GetInverseDirection(direction));
        // A single unit of the same value right next door lets the unit through the block test but refuses the
        // merge: the unit would stop where it stands. It stays put and the swipe does not count it as a move.
        if (target == base) return;
    }
    anyShift = true;
    MoveUnit(base, target);
}

void GameUnitMap::MultipleUnits(Cell from, Cell to) {
    const GameUnitData* moving = _gameUnitsData.Find(from);
    if (!moving || !HasUnitByCell(to)) {
        Engine::Log::Error("Can not multiple, first or second unit is not exist!");
        return;
    }
    // Worked out before the removals, because moving points into the table. The 64-bit product
    // lets a large score be clamped rather than overflow int.
    const int targetScore = GameUtil::ClampScore(static_cast<std::int64_t>(moving->Score) *
                                                 _gameSettingHolder.Config().MultipleCoefficient);
    _unitViewSide.Multiple(from, to, targetScore);
    // Both old records must go before the result is added, as Add refuses an occupied cell. The
    // result is a new record with a fresh id and only IsMerged set, so a chain on the target
    // disappears. It goes into the table alone, because Multiple has already told the view.
    Remove(from, false);
    Remove(to, false);
    Add(targetScore, to, true);
}

void GameUnitMap::MoveUnit(Cell from, Cell to) {
    if (!HasUnitByCell(from)) {
        Engine::Log::Error("Not exist unit!");
        return;
    }
    // This changes only the key; the record's own X and Y still name the old cell until it is
    // written back below. The target must be empty, or adding there throws.
    ChangeDictKey(_gameUnitsData, from, to);
    const GameUnitData* moved = _gameUnitsData.Find(to);
    if (!moved) {
        Engine::Log::Error("Unit was not moved!");
        return;
    }
    GameUnitData unit = *moved;
    unit.SetPosition(to);
    _gameUnitsData.Set(to, unit);
    _unitViewSide.Move(from, to);
}

// Visits the four side neighbours of the cell, not the diagonals. A unit at stage 2 goes to 1,
// then 0, and is removed on the third call. Neighbours outside the board simply find no unit.
void GameUnitMap::CheckCleanable(Cell cell) {
    for (const auto direction :
         {GameSwipeDirection::Up, GameSwipeDirection::Down, GameSwipeDirection::Right, GameSwipeDirection::Left}) {
        const Cell neighbour = cell + GetDirectionCell(direction);
        const GameUnitData* unit = _gameUnitsData.Find(neighbour);
        if (!unit || !unit->HasAttribute(GameUnitAttribute::IsCleanable)) continue;
        if (unit->StageClean < 1) {
            Remove(neighbour, true);
            continue;
        }
        GameUnitData cleaned = *unit;
        _unitViewSide.UpdateCleanableView(neighbour, cleaned.StageClean - 1);
        cleaned.StageClean -= 1;
        _gameUnitsData.Set(neighbour, cleaned);
    }
}

bool GameUnitMap::CanShiftTo(Cell from, Cell to) const {
    if (!IsOnBoard(to)) return false;
    const GameUnitData* source = _gameUnitsData.Find(from);
    const GameUnitData* target = _gameUnitsData.Find(to);
    if (!source || !target) return false;
    // Scores below 1 never combine, which keeps valueless units out even when their scores are
    // equal.
    return target->Score >= 1 && target->Score != _unitMaxScore && source->Score == target->Score;
}

bool GameUnitMap::CanShift() const {
    static constexpr Cell Neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y) {
            const Cell cell{x, y};
            // One empty cell is enough to answer yes, so the pair checks matter only on a full
            // board.
            if (!HasUnitByCell(cell)) return true;
            for (const Cell step : Neighbours)
                if (CanShiftTo(cell, cell + step)) return true;
        }
    return false;
}

bool GameUnitMap::IsOverEdgeCell(Cell cell) const {
    return cell.X < 0 || cell.X >= _width || cell.Y >= _height || cell.Y < 0;
}

Cell GameUnitMap::GetDirectionCell(GameSwipeDirection direction) {
    switch (direction) {
        case GameSwipeDirection::Up:
            return {0, 1};
        case GameSwipeDirection::Down:
            return {0, -1};
        case GameSwipeDirection::Right:
            return {1, 0};
        case GameSwipeDirection::Left:
            return {-1, 0};
    }
    throw std::out_of_range("direction: " + std::to_string(static_cast<int>(direction)));
}

GameSwipeDirection GameUnitMap::GetInverseDirection(GameSwipeDirection direction) {
    switch (direction) {
        case GameSwipeDirection::Up:
            return GameSwipeDirection::Down;
        case GameSwipeDirection::Down:
            return GameSwipeDirection::Up;
        case GameSwipeDirection::Right:
            return GameSwipeDirection::Left;
        case GameSwipeDirection::Left:
            return GameSwipeDirection::Right;
    }
    throw std::out_of_range("direction: " + std::to_string(static_cast<int>(direction)));
}

}  // namespace Core::Game
