#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "src/game/board/Cell.h"
#include "src/game/board/GameUnitData.h"
#include "src/game/board/GameUnitDataFactory.h"
#include "src/game/board/GameUnitView.h"

namespace Core::Game {

// The view side of the board: the board reports every change here at once and the views follow.
// This form keeps a view per occupied cell and lets every slide and merge arrive at the next update step, which is
// all the board's rules and the turn need; sprites and animated slides come with the scene views.
class GameUnitViewController {
public:
    // A merge has landed and the merged view stands on the cell.
    Engine::Event<Cell> MultipleView;

    explicit GameUnitViewController(const GameUnitDataFactory& gameUnitDataFactory);
    GameUnitViewController(const GameUnitViewController&) = delete;
    GameUnitViewController& operator=(const GameUnitViewController&) = delete;
    ~GameUnitViewController();

    void Add(const GameUnitData& data);
    // With destroy false the view is only forgotten: a merge goes on using it.
    void Remove(Cell cell, bool destroy);
    void Move(Cell from, Cell to);
    void Multiple(Cell from, Cell to, int targetScore);

    // Throws when no view stands on the cell.
    GameUnitView& GetGameUnitView(Cell cell) const;
    // The cell of a registered view; throws when the view is not on the board.
    Cell GetGameUnitView(const GameUnitView& view) const;
    std::vector<GameUnitView*> UnitViews() const;
    // No slide or merge is on its way.
    bool IsReady() const { return _movingUnits == 0; }

    // Ends every slide started so far and lands the merges; the scheduled arrival step calls it, tests may too.
    void FinishSlides();

private:
    void ScheduleArrival();
    Engine::Task<void> ArriveNextStep();

    struct PendingMerge {
        Cell to;
        int targetScore = 0;
    };

    const GameUnitDataFactory& _gameUnitDataFactory;
    std::unordered_map<Cell, std::unique_ptr<GameUnitView>> _gameUnitsView;
    std::vector<PendingMerge> _pendingMerges;
    int _movingUnits = 0;
    std::size_t _pendingMoves = 0;
    bool _arrivalScheduled = false;
    Engine::CancellationTokenSource _lifetime;
};

}  // namespace Core::Game
