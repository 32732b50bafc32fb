#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/tasks/Task.h"
#include "src/board/Cell.h"
#include "src/board/GameUnitData.h"
#include "src/board/GameUnitView.h"
#include "src/board/IUnitViewSide.h"
#include "src/board/SlotDictionary.h"

namespace Core {
class ApplicationSettingManager;
}

namespace Core::Game {

class GameGrid;
class GameUnitDataFactory;
class GameUnitView;
class GameUnitViewFactory;
class HintController;

// The view side of the board: the board reports every change here at once and the views follow, sliding, merging
// and leaving; the turn waits for IsReady before it goes on.
class GameUnitViewController : public Engine::Liveness, public IUnitViewSide {
public:
    GameUnitViewController(GameGrid& gameGrid, HintController& hintController,
                           ApplicationSettingManager& applicationSettingManager,
                           GameUnitViewFactory& gameUnitViewFactory, const GameUnitDataFactory& gameUnitDataFactory);
    GameUnitViewController(const GameUnitViewController&) = delete;
    GameUnitViewController& operator=(const GameUnitViewController&) = delete;

    void Add(const GameUnitData& data) override;
    void Remove(Cell cell, bool destroy) override;
    void Move(Cell from, Cell to) override;
    // Slides the view of `from` onto the view of `to`; on arrival the two become one view of targetScore.
    void Multiple(Cell from, Cell to, int targetScore) override;
    void UpdateCleanableView(Cell cell, int stage) override { GetGameUnitView(cell).UpdateCleanableView(stage); }

    // Throws when no view stands on the cell.
    GameUnitView& GetGameUnitView(Cell cell) const;
    // The cell of a registered view; throws when the view is not on the board.
    Cell GetGameUnitView(const GameUnitView& view) const;
    // In the registry's order.
    std::vector<GameUnitView*> UnitViews() const;
    // No slide or merge is on its way.
    bool IsReady() const { return _movingUnits == 0; }

    // Destroys the view once it rests, after its leaving effects.
    static void AsyncDestroy(GameUnitView& view);

private:
    void OnMergeLanded(GameUnitView& moving, const Engine::WeakRef<GameUnitView>& target, Cell to, int targetScore);
    static Engine::Task<void> DestroyWhenResting(Engine::WeakRef<GameUnitView> view);

    GameGrid& _gameGrid;
    HintController& _hintController;
    ApplicationSettingManager& _applicationSettingManager;
    GameUnitViewFactory& _gameUnitViewFactory;
    const GameUnitDataFactory& _gameUnitDataFactory;
    SlotDictionary<Cell, Engine::WeakRef<GameUnitView>> _gameUnitsView;
    int _movingUnits = 0;
};

}  // namespace Core::Game
