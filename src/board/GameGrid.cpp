/*
 * Lays the board's tiles during construction and afterwards positions unit views on the same
 * cells. Custom tiles are taken from the view pool, remembered by cell through weak references and
 * pushed back when removed. Plain ground tiles are instantiated under the root and not remembered
 * here.
 */
#include "src/board/GameGrid.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/board/CleanableGroundTile.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameUnitView.h"
#include "src/board/GameUtil.h"
#include "src/frame/Const.h"
#include "src/frame/ViewPool.h"

namespace Core::Game {

namespace {

Engine::Vector3 CellPosition(Cell cell) {
    const Engine::Vector2 world = GameUtil::CellToWorldPos(cell);
    return {world.x, world.y, 0.0f};
}

}  // namespace

GameGrid::GameGrid(const Engine::Template* groundTile, Engine::Transform& rootGroundTiles,
                   GameSettingHolder& gameSettingHolder, Views::ViewPool& viewPool)
    : _root(&rootGroundTiles), _gameSettingHolder(gameSettingHolder), _viewPool(viewPool) {
    // Without a template only the plain ground is skipped; custom tiles are laid either way.
    if (groundTile) LayGround(*groundTile);
    LayCustomTiles();
}

void GameGrid::LayGround(const Engine::Template& groundTile) {
    const GameConfig& config = _gameSettingHolder.Config();
    for (int x = 0; x < config.Width; ++x)
        for (int y = 0; y < config.Height; ++y)
            Engine::Instantiate(groundTile, CellPosition({x, y}), 0.0f, _root.Get());
}

void GameGrid::LayCustomTiles() {
    for (const TileData& tile : _gameSettingHolder.Config().CustomTiles) {
        const Cell cell{tile.x, tile.y};
        auto* view = _viewPool.Pop<Views::View>(Const::CleanableTile, CellPosition(cell), 0.0f, _root.Get());
        // Only a tile marked Cleanable gets its stage count, and only if the pooled view really is
        // a CleanableGroundTile; otherwise the cast gives null and the view stays as popped.
        if (tile.HasAttribute(TileAttribute::Cleanable))
            if (auto* cleanable = dynamic_cast<CleanableGroundTile*>(view)) cleanable->Init(tile.stageClean);
        _customTiles[cell] = view;
    }
}

Views::View* GameGrid::GetCustomTile(Cell cell) const {
    const auto found = _customTiles.find(cell);
    return found == _customTiles.end() ? nullptr : found->second.Get();
}

void GameGrid::MoveUnit(Cell to, GameUnitView& view, std::function<void(GameUnitView&)> callback) {
    view.Move(GameUtil::CellToWorldPos(to), std::move(callback));
}

void GameGrid::ShowUnit(GameUnitView& view, Cell cell) {
    // The view is put on its cell before the animation starts, so it appears in the right place.
    view.transform().SetPosition(CellPosition(cell));
    view.ShowAnimation();
}

void GameGrid::RemoveCustomTile(Cell cell) {
    const auto found = _customTiles.find(cell);
    // The map does not keep views alive, so an entry can outlast its tile; that case is logged
    // like an unknown cell, and the map is left unchanged.
    if (found == _customTiles.end() || !found->second) {
        Engine::Log::Error("Tile not found!");
        return;
    }
    // The view is taken out before the erase, which destroys the weak reference that found points
    // to.
    Views::View& tile = *found->second;
    _customTiles.erase(found);
    _viewPool.Push(tile);
}

void GameGrid::SetCameraPosition() {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const GameConfig& config = _gameSettingHolder.Config();
    Engine::Transform& placed = camera->transform();
    // The camera's depth is kept; only x and y follow the board's size.
    const float z = placed.position().z;
    // The sums are made in integers and cast before dividing, so halves survive: a 4 x 3 board
    // gives x = 0.5 and y = 1.25.
    placed.SetPosition({static_cast<float>(config.Width - config.Height) / 2.0f,
                        static_cast<float>(config.Width + config.Height - 2) / 4.0f, z});
}

}  // namespace Core::Game
