/*
 * Keeps one view per occupied cell and lands slides and merges one update step after they start.
 * Move changes the map at once, while Multiple only queues the merged result; both raise the
 * moving count and schedule a shared arrival. That arrival runs FinishSlides, which settles the
 * counts, puts the merged views in place and raises MultipleView for each.
 */
#include "src/game/board/GameUnitViewController.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/tasks/Yield.h"

namespace Core::Game {

namespace {

std::string CellText(Cell cell) { return "[" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + "]"; }

}  // namespace

GameUnitViewController::GameUnitViewController(const GameUnitDataFactory& gameUnitDataFactory)
    : _gameUnitDataFactory(gameUnitDataFactory) {}

// An arrival step may still be waiting; cancelling makes it end without calling FinishSlides on a
// destroyed controller.
GameUnitViewController::~GameUnitViewController() { _lifetime.Cancel(); }

void GameUnitViewController::Add(const GameUnitData& data) {
    // Replaces and destroys any view already on the cell; landing a merge relies on this to swap
    // the old target view for the merged one.
    _gameUnitsView[data.GetCell()] = std::make_unique<GameUnitView>(data);
}

void GameUnitViewController::Remove(Cell cell, bool /*destroy*/) {
    if (_gameUnitsView.erase(cell) == 0) Engine::Log::Error("Async controller and view! Can not remove " + CellText(cell));
}

void GameUnitViewController::Move(Cell from, Cell to) {
    const auto it = _gameUnitsView.find(from);
    if (it == _gameUnitsView.end()) {
        Engine::Log::Error("Async controller and view! Can not move " + CellText(from));
        return;
    }
    // The view object itself is handed over, so pointers to it stay valid after the move. A view
    // already standing on the target cell is destroyed.
    auto view = std::move(it->second);
    _gameUnitsView.erase(it);
    _gameUnitsView[to] = std::move(view);
    ++_movingUnits;
    ++_pendingMoves;
    ScheduleArrival();
}

void GameUnitViewController::Multiple(Cell from, Cell to, int targetScore) {
    if (!_gameUnitsView.contains(from) || !_gameUnitsView.contains(to)) {
        Engine::Log::Error("Async controller and view! Can not multiple " + CellText(from));
        return;
    }
    ++_movingUnits;
    // Neither view changes yet: the target is replaced when the merge lands, and taking the source
    // away is left to Remove.
    _pendingMerges.push_back({to, targetScore});
    ScheduleArrival();
}

void GameUnitViewController::ScheduleArrival() {
    // One arrival serves all slides started before it runs: three moves in one step schedule a
    // single task.
    if (_arrivalScheduled) return;
    _arrivalScheduled = true;
    ArriveNextStep().Forget();
}

Engine::Task<void> GameUnitViewController::ArriveNextStep() {
    // Kept in a local: GCC 12 mishandles an awaited temporary inside a condition.
    const bool arrived = co_await Engine::YieldOrCancelled(_lifetime.Token());
    if (arrived) FinishSlides();
}

void GameUnitViewController::FinishSlides() {
    // Reset before any event is raised, so a slide started by a listener can schedule its own
    // arrival.
    _arrivalScheduled = false;
    // Merges are counted down one by one below. With two moves and one merge the count goes from 3
    // to 1 here and reaches 0 in the loop.
    _movingUnits -= static_cast<int>(_pendingMoves);
    _pendingMoves = 0;
    // Taken into a local because a MultipleView listener may queue new merges, which would
    // otherwise change the list during the loop.
    auto landing = std::move(_pendingMerges);
    _pendingMerges.clear();
    for (const PendingMerge& merge : landing) {
        --_movingUnits;
        GameUnitData merged = _gameUnitDataFactory.Create();
        merged.Score = merge.targetScore;
        merged.SetPosition(merge.to);
        Add(merged);
        // Raised after Add, so listeners find the merged view on the cell. While further merges
        // remain in the list, IsReady is still false.
        MultipleView.Raise(merge.to);
    }
}

GameUnitView& GameUnitViewController::GetGameUnitView(Cell cell) const {
    const auto it = _gameUnitsView.find(cell);
    if (it == _gameUnitsView.end()) throw std::runtime_error("Async controller and view! Can not find view " + CellText(cell));
    return *it->second;
}

Cell GameUnitViewController::GetGameUnitView(const GameUnitView& view) const {
    // Compares addresses, not contents, and returns the map key, which Move keeps up to date.
    for (const auto& [cell, registered] : _gameUnitsView)
        if (registered.get() == &view) return cell;
    throw std::invalid_argument("Sequence contains no matching element");
}

std::vector<GameUnitView*> GameUnitViewController::UnitViews() const {
    std::vector<GameUnitView*> views;
    views.reserve(_gameUnitsView.size());
    // The map keeps ownership, so a pointer is good only until its view is removed or replaced.
    // The order is unspecified.
    for (const auto& [cell, view] : _gameUnitsView) views.push_back(view.get());
    return views;
}

}  // namespace Core::Game
