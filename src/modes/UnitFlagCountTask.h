#pragma once

#include "engine/core/WeakRef.h"
#include "src/board/GameUnitAttribute.h"
#include "src/modes/BaseTask.h"
#include "src/modes/TaskType.h"

namespace Core::Game {
class GameEvents;
class GameUnitMap;
}  // namespace Core::Game

namespace Core::Game::Mission {
class MissionPanelView;
namespace ProgressIcon {
class TaskProgressIcon;
}
}  // namespace Core::Game::Mission

namespace Core::Game::Mission::ConcreteTasks {

// A goal of leaving no unit with a flag on the board. It counts the live board after each turn, never the
// definition's numbers, and so finishes at a turn at the earliest, even on a board that had none from the start.
class UnitFlagCountTask : public BaseTask {
public:
    UnitFlagCountTask(GameUnitMap& gameUnitMap, MissionPanelView& missionPanelView, GameEvents& gameEvents,
                      TaskType type, GameUnitAttribute flag);

    void Init(const TaskTargetData& data) override;
    void Start() override;
    void Dispose() override;

protected:
    int CountUnits() const;

private:
    void OnStep();

    GameUnitMap& _gameUnitMap;
    MissionPanelView& _missionPanelView;
    GameEvents& _gameEvents;
    TaskType _type;
    GameUnitAttribute _flag;
    Engine::WeakRef<ProgressIcon::TaskProgressIcon> _view;
    Engine::ScopedSubscription _onStep;
};

}  // namespace Core::Game::Mission::ConcreteTasks
