#pragma once

#include <vector>

#include "engine/core/WeakRef.h"
#include "src/board/TileData.h"
#include "src/modes/BaseTask.h"

namespace Views {
class ViewPool;
}

namespace Core::Game {
class GameEvents;
class GameGrid;
class GameSettingHolder;
class GameUnitMap;
}  // namespace Core::Game

namespace Core::Game::Mission {
class MissionPanelView;
namespace ProgressIcon {
class TaskProgressIcon;
}
}  // namespace Core::Game::Mission

namespace Core::Game::Mission::ConcreteTasks {

// Clear every cleanable ground tile: a tile counts as cleared by the first merge that lands on it.
class ClearTileTask final : public BaseTask {
public:
    ClearTileTask(GameUnitMap& gameUnitMap, MissionPanelView& missionPanelView, GameEvents& gameEvents,
                  GameSettingHolder& gameSettingHolder, ::Views::ViewPool& viewPool, GameGrid& gameGrid);

    void Init(const TaskTargetData& data) override;
    void Start() override;
    void Dispose() override;

    int AmountCleanableTiles() const;

private:
    void OnStep();

    GameUnitMap& _gameUnitMap;
    MissionPanelView& _missionPanelView;
    GameEvents& _gameEvents;
    GameSettingHolder& _gameSettingHolder;
    ::Views::ViewPool& _viewPool;
    GameGrid& _gameGrid;
    // The tiles still to clear; the definition's own list is never changed.
    std::vector<TileData> _customTiles;
    Engine::WeakRef<ProgressIcon::TaskProgressIcon> _view;
    Engine::ScopedSubscription _onStep;
};

}  // namespace Core::Game::Mission::ConcreteTasks
