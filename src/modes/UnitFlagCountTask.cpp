/*
 * Counts the units on the board that carry a given flag and finishes at a step that finds none.
 * The type picks the icon and the flag picks the units, so one class can serve several goals.
 * Dispose ends the listening and leaves the icon alone.
 */
#include "src/modes/UnitFlagCountTask.h"

#include "src/board/GameEvents.h"
#include "src/board/GameUnitMap.h"
#include "src/modes/MissionPanelView.h"
#include "src/modes/TaskProgressIcon.h"

namespace Core::Game::Mission::ConcreteTasks {

UnitFlagCountTask::UnitFlagCountTask(GameUnitMap& gameUnitMap, MissionPanelView& missionPanelView,
                                     GameEvents& gameEvents, TaskType type, GameUnitAttribute flag)
    : _gameUnitMap(gameUnitMap),
      _missionPanelView(missionPanelView),
      _gameEvents(gameEvents),
      _type(type),
      _flag(flag) {}

void UnitFlagCountTask::Init(const TaskTargetData& data) {
    auto& view = _missionPanelView.ShowTaskView<ProgressIcon::TaskProgressIcon>(_type);
    _view = &view;
    // The board must hold its units by now, or the icon shows too few until the first step.
    view.UpdateCurrentValue("-" + std::to_string(CountUnits()));
    BaseTask::Init(data);
}

void UnitFlagCountTask::Start() {
    _onStep = _gameEvents.Step.Subscribe([this] { OnStep(); });
}

void UnitFlagCountTask::Dispose() {
    _onStep.Reset();
}

int UnitFlagCountTask::CountUnits() const {
    // Walks the whole map on each call and keeps no tally, so units that appear, vanish or lose
    // the flag need no bookkeeping.
    int count = 0;
    _gameUnitMap.Units().ForEach([&](const Cell&, const GameUnitData& unit) {
        if (unit.HasAttribute(_flag)) ++count;
    });
    return count;
}

void UnitFlagCountTask::OnStep() {
    const int left = CountUnits();
    // Drawn before finishing, so the icon ends at "-0".
    if (auto* view = _view.Get()) view->UpdateCurrentValue("-" + std::to_string(left));
    if (left <= 0) Finish();
}

}  // namespace Core::Game::Mission::ConcreteTasks
