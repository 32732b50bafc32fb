#pragma once

#include <functional>
#include <unordered_map>

#include "engine/core/WeakRef.h"
#include "src/board/Cell.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine
namespace Views {
class View;
class ViewPool;
}  // namespace Views

namespace Core::Game {

class GameSettingHolder;
class GameUnitView;

// The ground of the board: a tile per cell and the setting's custom tiles; it also places and slides unit views at
// their cells.
class GameGrid {
public:
    // Lays the ground at once: a tile per cell when a ground template is given, then the custom tiles from the pool.
    GameGrid(const Engine::Template* groundTile, Engine::Transform& rootGroundTiles,
             GameSettingHolder& gameSettingHolder, Views::ViewPool& viewPool);
    GameGrid(const GameGrid&) = delete;
    GameGrid& operator=(const GameGrid&) = delete;

    // Null when the cell has no custom tile.
    Views::View* GetCustomTile(Cell cell) const;
    void MoveUnit(Cell to, GameUnitView& view, std::function<void(GameUnitView&)> callback);
    void ShowUnit(GameUnitView& view, Cell cell);
    void RemoveCustomTile(Cell cell);
    // Centres the main camera on the board.
    void SetCameraPosition();

private:
    void LayGround(const Engine::Template& groundTile);
    void LayCustomTiles();

    Engine::WeakRef<Engine::Transform> _root;
    GameSettingHolder& _gameSettingHolder;
    Views::ViewPool& _viewPool;
    std::unordered_map<Cell, Engine::WeakRef<Views::View>> _customTiles;
};

}  // namespace Core::Game
