/*
 * Follows the shared total score until it reaches the goal's target. Init shows the icon with both
 * numbers, Start begins listening, and a score change redraws the icon before the target is
 * tested.
 */
#include "src/modes/ScoreTask.h"

#include "src/board/GameEvents.h"
#include "src/board/TotalScoreHolder.h"
#include "src/modes/DecrementWithTotalTaskProgressIcon.h"
#include "src/modes/MissionPanelView.h"

namespace Core::Game::Mission::ConcreteTasks {

ScoreTask::ScoreTask(TotalScoreHolder& totalScoreHolder, MissionPanelView& missionPanelView, GameEvents& gameEvents)
    : _totalScoreHolder(totalScoreHolder), _missionPanelView(missionPanelView), _gameEvents(gameEvents) {}

void ScoreTask::Init(const TaskTargetData& data) {
    // The base goes first, since ShowScore reads the target from the task data.
    BaseTask::Init(data);
    _view = &_missionPanelView.ShowTaskView<ProgressIcon::DecrementWithTotalTaskProgressIcon>(TaskType::Score);
    ShowScore();
}

void ScoreTask::Start() {
    _onUpdateTotalScore = _gameEvents.UpdateTotalScoreEvent.Subscribe([this] { OnUpdateTotalScore(); });
}

// The icon is let go too: a finished score goal shows the score that reached it.
void ScoreTask::Dispose() {
    _onUpdateTotalScore.Reset();
    _view = nullptr;
}

void ScoreTask::OnUpdateTotalScore() {
    ShowScore();
    // Reaching the target is enough: with 500 asked for, 499 goes on and 500 finishes.
    if (_totalScoreHolder.TotalScore >= _taskData.targetValue) Finish();
}

void ScoreTask::ShowScore() {
    auto* view = _view.Get();
    if (!view) return;
    // A target of 500 and a score of 120 give the texts "- 500/" and "120".
    view->UpdateTotalValue("- " + std::to_string(_taskData.targetValue) + "/");
    view->UpdateCurrentValue(std::to_string(_totalScoreHolder.TotalScore));
}

}  // namespace Core::Game::Mission::ConcreteTasks
