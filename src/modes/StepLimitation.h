#pragma once

#include "engine/core/WeakRef.h"
#include "src/modes/BaseLimitation.h"

namespace Core::Game {
class GameController;
class GameEvents;
}  // namespace Core::Game

namespace Core::Game::Mission {
class MissionPanelView;
namespace ProgressIcon {
class TaskProgressIcon;
}
}  // namespace Core::Game::Mission

namespace Core::Game::Mission::ConcreteMissionLimitation {

// A number of shifts: turns in which something moved or merged. Used up at the turn that spends the last one.
class StepLimitation final : public BaseLimitation {
public:
    StepLimitation(GameController& gameController, MissionPanelView& missionPanelView, GameEvents& gameEvents);

    void Init(const TaskLimitationData& data) override;
    void Start() override;
    void Finish() override;

private:
    void OnStep();
    void Fail();

    GameController& _gameController;
    MissionPanelView& _missionPanelView;
    GameEvents& _gameEvents;
    Engine::WeakRef<ProgressIcon::TaskProgressIcon> _view;
    Engine::ScopedSubscription _onStep;
};

}  // namespace Core::Game::Mission::ConcreteMissionLimitation
