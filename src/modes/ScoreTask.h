#pragma once

#include "engine/core/WeakRef.h"
#include "src/modes/BaseTask.h"

namespace Core::Game {
class GameEvents;
class TotalScoreHolder;
}  // namespace Core::Game

namespace Core::Game::Mission {
class MissionPanelView;
namespace ProgressIcon {
class DecrementWithTotalTaskProgressIcon;
}
}  // namespace Core::Game::Mission

namespace Core::Game::Mission::ConcreteTasks {

// Reach a total score; decided whenever the score changes, also by a booster between turns.
class ScoreTask final : public BaseTask {
public:
    ScoreTask(TotalScoreHolder& totalScoreHolder, MissionPanelView& missionPanelView, GameEvents& gameEvents);

    void Init(const TaskTargetData& data) override;
    void Start() override;
    void Dispose() override;

private:
    void OnUpdateTotalScore();
    void ShowScore();

    TotalScoreHolder& _totalScoreHolder;
    MissionPanelView& _missionPanelView;
    GameEvents& _gameEvents;
    Engine::WeakRef<ProgressIcon::DecrementWithTotalTaskProgressIcon> _view;
    Engine::ScopedSubscription _onUpdateTotalScore;
};

}  // namespace Core::Game::Mission::ConcreteTasks
