#pragma once

#include "engine/core/WeakRef.h"
#include "src/board/Cell.h"
#include "src/modes/BaseTask.h"

namespace Engine {
class DiContainer;
}

namespace Core::Audio {
class AudioSystem;
}

namespace Core::Game {
class GameEvents;
class GameUnitMap;
class GameUnitViewController;
class GameUnitViewFactory;
}  // namespace Core::Game

namespace Core::Game::Mission {
class MissionPanelView;
namespace ProgressIcon {
class BuildTaskProgressIcon;
}
}  // namespace Core::Game::Mission

namespace Core::Game::Mission::ConcreteTasks {

// Build units of a value: after each turn every unit of that value that the player made (not a spawned one) is
// taken off the board and flies to the goal's icon; finished once enough have been taken.
class BuildValueTask final : public BaseTask {
public:
    BuildValueTask(GameUnitMap& gameUnitMap, MissionPanelView& missionPanelView, GameEvents& gameEvents,
                   GameUnitViewController& gameUnitViewController, Engine::DiContainer& container,
                   Audio::AudioSystem& audioSystem);

    void Init(const TaskTargetData& data) override;
    void Start() override;
    void Dispose() override;

    int CompleteCount() const { return _completeCount; }

private:
    void OnStep();
    void ShowTargetComplete(Cell cell);

    GameUnitMap& _gameUnitMap;
    MissionPanelView& _missionPanelView;
    GameEvents& _gameEvents;
    GameUnitViewController& _gameUnitViewController;
    Engine::DiContainer& _container;
    Audio::AudioSystem& _audioSystem;
    int _completeCount = 0;
    Engine::WeakRef<ProgressIcon::BuildTaskProgressIcon> _view;
    Engine::ScopedSubscription _onStep;
};

}  // namespace Core::Game::Mission::ConcreteTasks
