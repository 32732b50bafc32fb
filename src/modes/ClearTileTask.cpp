/*
 * Keeps its own copy of the mission's tile list and strikes a cleanable tile off when a merged
 * unit stands on its cell after a step. Init must copy the list before it writes the first count
 * to the icon, Start subscribes to Step and Dispose ends that. OnStep is where tiles go, the icon
 * is refreshed and the goal finishes.
 */
#include "src/modes/ClearTileTask.h"

#include <algorithm>

#include "src/board/CleanableGroundTile.h"
#include "src/board/GameEvents.h"
#include "src/board/GameGrid.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameUnitMap.h"
#include "src/frame/Const.h"
#include "src/frame/ViewPool.h"
#include "src/modes/MissionPanelView.h"
#include "src/modes/TaskProgressIcon.h"

namespace Core::Game::Mission::ConcreteTasks {

ClearTileTask::ClearTileTask(GameUnitMap& gameUnitMap, MissionPanelView& missionPanelView, GameEvents& gameEvents,
                             GameSettingHolder& gameSettingHolder, ::Views::ViewPool& viewPool, GameGrid& gameGrid)
    : _gameUnitMap(gameUnitMap),
      _missionPanelView(missionPanelView),
      _gameEvents(gameEvents),
      _gameSettingHolder(gameSettingHolder),
      _viewPool(viewPool),
      _gameGrid(gameGrid) {}

void ClearTileTask::Init(const TaskTargetData& data) {
    _customTiles = _gameSettingHolder.Config().CustomTiles;
    auto& view = _missionPanelView.ShowTaskView<ProgressIcon::TaskProgressIcon>(TaskType::ClearTile);
    _view = &view;
    view.UpdateCurrentValue("-" + std::to_string(AmountCleanableTiles()));
    BaseTask::Init(data);
}

void ClearTileTask::Start() {
    _onStep = _gameEvents.Step.Subscribe([this] { OnStep(); });
}

void ClearTileTask::Dispose() {
    _onStep.Reset();
}

// Tiles without the Cleanable attribute stay in the list but are not counted.
int ClearTileTask::AmountCleanableTiles() const {
    return static_cast<int>(std::count_if(_customTiles.begin(), _customTiles.end(), [](const TileData& tile) {
        return tile.HasAttribute(TileAttribute::Cleanable);
    }));
}

void ClearTileTask::OnStep() {
    // Iterates over a copy, because erasing from _customTiles inside the loop would invalidate its
    // iterators.
    const std::vector<TileData> tiles = _customTiles;
    for (const TileData& tile : tiles) {
        if (!tile.HasAttribute(TileAttribute::Cleanable)) continue;
        const Cell cell{tile.x, tile.y};
        GameUnitData unit;
        // An empty cell, or a unit without the IsMerged attribute, leaves the tile as it is.
        if (!_gameUnitMap.GetUnitByCell(cell, unit) || !unit.HasAttribute(GameUnitAttribute::IsMerged)) continue;
        // Converts the cell to the slanted grid's world position: cell (3, 1) lands at x = 2, y =
        // 2.
        const Engine::Vector3 at{static_cast<float>(tile.x - tile.y), static_cast<float>(tile.x + tile.y) * 0.5f, 0.0f};
        _viewPool.Pop<::Views::View>(Const::CleanTileParticles, at, 0.0f);
        // If the grid yields no CleanableGroundTile here, only the damage is skipped; the tile
        // still counts as cleared.
        if (auto* ground = dynamic_cast<CleanableGroundTile*>(_gameGrid.GetCustomTile(cell))) ground->SetDamage();
        if (const auto found = std::find(_customTiles.begin(), _customTiles.end(), tile); found != _customTiles.end())
            _customTiles.erase(found);
    }
    const int left = AmountCleanableTiles();
    if (auto* view = _view.Get()) view->UpdateCurrentValue("-" + std::to_string(left));
    // A mission without cleanable tiles therefore finishes on its first step, not in Start.
    if (left <= 0) Finish();
}

}  // namespace Core::Game::Mission::ConcreteTasks
