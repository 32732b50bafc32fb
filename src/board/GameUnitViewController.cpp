/*
 * Keeps a table from cell to unit view in step with the board and starts the motion each change
 * calls for. Move re-keys a view before its slide, while Multiple leaves the table alone until the
 * landing callback replaces both views with a merged one. Slides and merges share one counter,
 * raised at the start and lowered on arrival, on which IsReady rests. Views are destroyed by a
 * task that waits until they stop moving.
 */
#include "src/board/GameUnitViewController.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Yield.h"
#include "src/board/GameGrid.h"
#include "src/board/GameUnitDataFactory.h"
#include "src/board/GameUnitView.h"
#include "src/board/GameUnitViewFactory.h"
#include "src/board/HintController.h"
#include "src/frame/ApplicationSettingManager.h"

namespace Core::Game {

namespace {

std::string CellText(Cell cell) {
    return "[" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + "]";
}

}  // namespace

GameUnitViewController::GameUnitViewController(GameGrid& gameGrid, HintController& hintController,
                                               ApplicationSettingManager& applicationSettingManager,
                                               GameUnitViewFactory& gameUnitViewFactory,
                                               const GameUnitDataFactory& gameUnitDataFactory)
    : _gameGrid(gameGrid),
      _hintController(hintController),
      _applicationSettingManager(applicationSettingManager),
      _gameUnitViewFactory(gameUnitViewFactory),
      _gameUnitDataFactory(gameUnitDataFactory) {}

// Set overwrites an entry already on this cell without destroying the view it held; a merge that
// finds the target's entry still registered takes it over this way.
void GameUnitViewController::Add(const GameUnitData& data) {
    GameUnitView& view = _gameUnitViewFactory.Create(data);
    _gameUnitsView.Set(data.GetCell(), &view);
    _gameGrid.ShowUnit(view, data.GetCell());
}

void GameUnitViewController::Remove(Cell cell, bool destroy) {
    const auto* found = _gameUnitsView.Find(cell);
    if (!found) {
        Engine::Log::Error("Async controller and view! Can not remove " + CellText(cell));
        return;
    }
    // Copied out first, because found points into the slot that the removal empties.
    const Engine::WeakRef<GameUnitView> view = *found;
    _gameUnitsView.Remove(cell);
    if (destroy && view) AsyncDestroy(*view);
}

void GameUnitViewController::Move(Cell from, Cell to) {
    const auto* found = _gameUnitsView.Find(from);
    if (!found || !*found) {
        Engine::Log::Error("Async controller and view! Can not move " + CellText(from));
        return;
    }
    GameUnitView& view = **found;
    // Removing first frees the slot that Set then takes: a view in slot 3 stays in slot 3 when the
    // target cell has no entry, so the walk order holds.
    _gameUnitsView.Remove(from);
    _gameUnitsView.Set(to, &view);
    ++_movingUnits;
    _gameGrid.MoveUnit(to, view, [this, alive = LivenessToken()](GameUnitView&) {
        // The slide may end after the controller is gone, so the counter is touched only once the
        // token shows it alive.
        if (const auto controller = alive.lock(); controller && *controller) --_movingUnits;
    });
}

void GameUnitViewController::Multiple(Cell from, Cell to, int targetScore) {
    const auto* moving = _gameUnitsView.Find(from);
    const auto* target = _gameUnitsView.Find(to);
    if (!moving || !*moving || !target || !*target) {
        Engine::Log::Error("Async controller and view! Can not multiple " + CellText(from));
        return;
    }
    ++_movingUnits;
    // The target is captured as a weak reference, since it may be destroyed before the slide ends.
    _gameGrid.MoveUnit(to, **moving,
                       [this, alive = LivenessToken(), target = *target, to, targetScore](GameUnitView& arrived) {
                           if (const auto controller = alive.lock(); controller && *controller)
                               OnMergeLanded(arrived, target, to, targetScore);
                       });
}

void GameUnitViewController::OnMergeLanded(GameUnitView& moving, const Engine::WeakRef<GameUnitView>& target, Cell to,
                                           int targetScore) {
    // Lowered before the event below, so a MultipleView handler that asks IsReady no longer finds
    // this merge counted.
    --_movingUnits;
    // The old views wait for at least one yield before they go, so they still exist while the
    // merged view is added.
    AsyncDestroy(moving);
    if (target) AsyncDestroy(*target);
    // The merged unit is a plain one: no fence, balloons or rubble.
    GameUnitData merged = _gameUnitDataFactory.Create();
    merged.Score = targetScore;
    merged.SetPosition(to);
    Add(merged);
    // Raised after Add, so handlers find the merged view on the cell.
    MultipleView.Raise(to);
    if (_applicationSettingManager.ShowNumber()) {
        const Engine::Vector3 at = GetGameUnitView(to).transform().position();
        _hintController.ShowHint(std::to_string(targetScore), {at.x, at.y});
    }
}

GameUnitView& GameUnitViewController::GetGameUnitView(Cell cell) const {
    const auto* found = _gameUnitsView.Find(cell);
    if (!found || !*found) throw std::runtime_error("Async controller and view! Can not find view " + CellText(cell));
    return **found;
}

Cell GameUnitViewController::GetGameUnitView(const GameUnitView& view) const {
    std::optional<Cell> cell;
    _gameUnitsView.ForEach([&](const Cell& at, const Engine::WeakRef<GameUnitView>& registered) {
        // Matched by address; ForEach cannot stop early, so the empty check keeps the first match.
        if (!cell && registered.Get() == &view) cell = at;
    });
    if (!cell) throw std::invalid_argument("The unit view stands on no cell of the board");
    return *cell;
}

std::vector<GameUnitView*> GameUnitViewController::UnitViews() const {
    std::vector<GameUnitView*> views;
    views.reserve(_gameUnitsView.Count());
    _gameUnitsView.ForEach([&views](const Cell&, const Engine::WeakRef<GameUnitView>& view) {
        if (GameUnitView* alive = view.Get()) views.push_back(alive);
    });
    return views;
}

void GameUnitViewController::AsyncDestroy(GameUnitView& view) {
    DestroyWhenResting(&view).Forget();
}

Engine::Task<void> GameUnitViewController::DestroyWhenResting(Engine::WeakRef<GameUnitView> view) {
    // Looked at once per frame at the update step, the first time on the next frame.
    do {
        co_await Engine::Yield();
        // Tested after each wait and before IsMoving, because the view may have been destroyed in
        // between.
        if (!view) co_return;
    } while (view->IsMoving());
    view->RemoveFromGrid();
    Engine::GameObject::Destroy(&view->gameObject());
}

}  // namespace Core::Game
