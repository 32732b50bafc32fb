/*
 * Fails the mission once the game controller has counted as many shifts as the limit allows. Init
 * stores and shows the limit, Start listens for steps, and both Fail and Finish end the listening.
 */
#include "src/modes/StepLimitation.h"

#include "src/board/GameController.h"
#include "src/board/GameEvents.h"
#include "src/modes/MissionPanelView.h"
#include "src/modes/TaskProgressIcon.h"

namespace Core::Game::Mission::ConcreteMissionLimitation {

StepLimitation::StepLimitation(GameController& gameController, MissionPanelView& missionPanelView,
                               GameEvents& gameEvents)
    : _gameController(gameController), _missionPanelView(missionPanelView), _gameEvents(gameEvents) {}

void StepLimitation::Init(const TaskLimitationData& data) {
    auto& view = _missionPanelView.ShowLimitationView<ProgressIcon::TaskProgressIcon>(LimitationType::Steps);
    _view = &view;
    view.UpdateCurrentValue("- " + std::to_string(data.TargetValue));
    _limitationData = data;
    _leftTargetValue = data.TargetValue;
}

void StepLimitation::Start() {
    _onStep = _gameEvents.Step.Subscribe([this] { OnStep(); });
}

// A turn that moved nothing leaves the count as it was, and an undo gives no shift back.
void StepLimitation::OnStep() {
    const int shifts = _gameController.CountShifts();
    // Worked out anew from the controller's total, not counted down: a limit of 20 after 5 shifts
    // leaves 15, and a step that adds no shift gives the same result again.
    _leftTargetValue = TargetValue() - shifts;
    if (auto* view = _view.Get()) view->UpdateCurrentValue("- " + std::to_string(_leftTargetValue));
    if (shifts >= TargetValue()) Fail();
}

void StepLimitation::Fail() {
    // Dropped before the failure is raised, so a further step cannot raise it a second time.
    _onStep.Reset();
    RaiseFail();
}

void StepLimitation::Finish() {
    _onStep.Reset();
}

}  // namespace Core::Game::Mission::ConcreteMissionLimitation
