/*
 * Binds the shared flag-counting goal to the IsBalloon attribute and the CollectBalloon task type;
 * the counting comes from the base class, and AmountWithBalloon only exposes the result of its
 * CountUnits.
 */
#pragma once

#include "src/modes/UnitFlagCountTask.h"

namespace Core::Game::Mission::ConcreteTasks {

// Leave no unit carrying balloons on the board.
class CollectBalloonTask final : public UnitFlagCountTask {
public:
    CollectBalloonTask(GameUnitMap& gameUnitMap, MissionPanelView& missionPanelView, GameEvents& gameEvents)
        : UnitFlagCountTask(gameUnitMap, missionPanelView, gameEvents, TaskType::CollectBalloon,
                            GameUnitAttribute::IsBalloon) {}

    int AmountWithBalloon() const { return CountUnits(); }
};

}  // namespace Core::Game::Mission::ConcreteTasks
