/*
 * Binds the shared flag-counting goal to the IsCleanable attribute and the ClearBroken task type;
 * the counting comes from the base class, and AmountBroken only exposes the result of its
 * CountUnits.
 */
#pragma once

#include "src/modes/UnitFlagCountTask.h"

namespace Core::Game::Mission::ConcreteTasks {

// Leave no broken (cleanable) unit on the board.
class ClearBrokenTask final : public UnitFlagCountTask {
public:
    ClearBrokenTask(GameUnitMap& gameUnitMap, MissionPanelView& missionPanelView, GameEvents& gameEvents)
        : UnitFlagCountTask(gameUnitMap, missionPanelView, gameEvents, TaskType::ClearBroken,
                            GameUnitAttribute::IsCleanable) {}

    int AmountBroken() const { return CountUnits(); }
};

}  // namespace Core::Game::Mission::ConcreteTasks
