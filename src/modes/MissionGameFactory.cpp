/*
 * Maps a task type from the mission data to a new goal object, with its dependencies resolved from
 * the container.
 */
#include "src/modes/MissionGameFactory.h"

#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "src/board/GameEvents.h"
#include "src/board/GameGrid.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameUnitMap.h"
#include "src/board/GameUnitViewController.h"
#include "src/board/TotalScoreHolder.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/ViewPool.h"
#include "src/modes/BuildValueTask.h"
#include "src/modes/ClearBrokenTask.h"
#include "src/modes/ClearTileTask.h"
#include "src/modes/CollectBalloonTask.h"
#include "src/modes/MissionPanelView.h"
#include "src/modes/ScoreTask.h"

namespace Core::Game::Mission {

using namespace ConcreteTasks;

// The caller owns the result, which is only constructed here: MissionGameController subscribes to
// it, then calls Init with the task's data and Start. A new TaskType needs its own case, or
// missions using it will throw.
std::unique_ptr<Interfaces::IMissionGame> MissionGameFactory::Create(const TaskType& type) {
    auto& c = _container;
    switch (type) {
        case TaskType::Build:
            // The only goal that also receives the container itself, next to its resolved
            // services.
            return std::make_unique<BuildValueTask>(*c.Resolve<GameUnitMap>(), *c.Resolve<MissionPanelView>(),
                                                    *c.Resolve<GameEvents>(), *c.Resolve<GameUnitViewController>(), c,
                                                    *c.Resolve<Audio::AudioSystem>());
        case TaskType::Score:
            return std::make_unique<ScoreTask>(*c.Resolve<TotalScoreHolder>(), *c.Resolve<MissionPanelView>(),
                                               *c.Resolve<GameEvents>());
        case TaskType::ClearBroken:
            return std::make_unique<ClearBrokenTask>(*c.Resolve<GameUnitMap>(), *c.Resolve<MissionPanelView>(),
                                                     *c.Resolve<GameEvents>());
        case TaskType::CollectBalloon:
            return std::make_unique<CollectBalloonTask>(*c.Resolve<GameUnitMap>(), *c.Resolve<MissionPanelView>(),
                                                        *c.Resolve<GameEvents>());
        case TaskType::ClearTile:
            // Needs more than the other goals: the setting holder, the view pool and the grid come
            // on top of the unit map, panel and events.
            return std::make_unique<ClearTileTask>(*c.Resolve<GameUnitMap>(), *c.Resolve<MissionPanelView>(),
                                                   *c.Resolve<GameEvents>(), *c.Resolve<GameSettingHolder>(),
                                                   *c.Resolve<::Views::ViewPool>(), *c.Resolve<GameGrid>());
        // None builds nothing and leaves the switch, ending at the same throw as a value outside
        // the enum. During a mission start the controller's Init handler catches and logs it.
        case TaskType::None:
            break;
    }
    throw std::runtime_error("Not found mission!");
}

}  // namespace Core::Game::Mission
