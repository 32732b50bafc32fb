#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "src/board/Cell.h"
#include "src/board/GameSwipeDirection.h"
#include "src/board/GameUnitData.h"
#include "src/board/SlotDictionary.h"

namespace Core::Game {

class GameSettingHolder;
class GameUnitDataFactory;
class IUnitViewSide;

using GameUnitTable = SlotDictionary<Cell, GameUnitData>;

// The units of the current game and every rule that changes them. Data changes at once; each change is reported to
// the view side, which animates it afterwards.
class GameUnitMap {
public:
    GameUnitMap(GameSettingHolder& gameSettingHolder, const GameUnitDataFactory& gameUnitDataFactory,
                IUnitViewSide& unitViewSide);
    GameUnitMap(const GameUnitMap&) = delete;
    GameUnitMap& operator=(const GameUnitMap&) = delete;
    ~GameUnitMap();

    void Dispose();

    // Read only for everyone else; the board changes only through Remove and the rules below.
    const GameUnitTable& Units() const { return _gameUnitsData; }
    int PrevMapScore = 0;

    bool HasUnitByCell(Cell cell) const { return _gameUnitsData.ContainsKey(cell); }
    // False and an all-zero record when the cell is empty.
    bool GetUnitByCell(Cell cell, GameUnitData& unit) const;

    // The table only, no view. A cell that already holds a unit is refused with an exception.
    void Add(const GameUnitData& unit);
    void Add(int score, Cell cell, bool isMerged);
    // The table and the view.
    void Spawn(GameUnitData unit, bool fromStartSpawn);
    void Spawn(int score, Cell cell, bool fromSpawn);
    void Remove(Cell cell, bool destroyView);

    // A random empty cell; none when the board is full.
    std::optional<Cell> GetRandomFreeCell() const;
    int GetTotalScore() const;
    void ShiftUnits(GameSwipeDirection direction, bool& anyShift, bool& anyMerge);
    // False when the board is full and no neighbours can combine.
    bool CanShift() const;
    bool CanShiftTo(Cell from, Cell to) const;
    bool IsOverEdgeCell(Cell cell) const;

    void Undo();
    bool IncreaseBuildValue(Cell cell);
    void RandomPlacing();
    void RemoveByValue(int value);

    static Cell GetDirectionCell(GameSwipeDirection direction);
    static GameSwipeDirection GetInverseDirection(GameSwipeDirection direction);

    // Reads the value under `from`, removes `from` and adds the value under `to`.
    template <typename Table>
    static void ChangeDictKey(Table& table, const Cell& from, const Cell& to) {
        const auto* value = table.Find(from);
        if (!value) return;
        auto moved = *value;
        table.Remove(from);
        table.Add(to, std::move(moved));
    }

private:
    void ResetMerged();
    void TryShift(Cell cell, GameSwipeDirection direction, bool& anyShift, bool& anyMerge);
    void ShiftUnit(Cell base, GameSwipeDirection direction, bool& anyShift, bool& anyMerge);
    Cell GetTargetCellByDirection(Cell base, GameSwipeDirection direction) const;
    void MultipleUnits(Cell from, Cell to);
    void MoveUnit(Cell from, Cell to);
    void CheckCleanable(Cell cell);
    // Empty cells with X outer and Y inner.
    std::vector<Cell> ListFreeCells() const;
    bool IsOnBoard(Cell cell) const { return !IsOverEdgeCell(cell); }
    void TakeSnapshot() { _lastStepUnits = _gameUnitsData; }

    GameSettingHolder& _gameSettingHolder;
    const GameUnitDataFactory& _gameUnitDataFactory;
    IUnitViewSide& _unitViewSide;
    GameUnitTable _gameUnitsData;
    int _width = 0;
    int _height = 0;
    int _unitMaxScore = 0;
    std::optional<GameUnitTable> _lastStepUnits;
    Engine::ScopedSubscription _multipleViewSubscription;
};

}  // namespace Core::Game
