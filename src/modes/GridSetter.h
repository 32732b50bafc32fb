#pragma once

#include <memory>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "src/board/Cell.h"
#include "src/board/GameUnitData.h"
#include "src/board/SlotDictionary.h"
#include "src/board/TileData.h"

namespace Engine {
class RectTransform;
class Template;
}  // namespace Engine

namespace Core::Game {
struct GameConfig;
}

namespace Core::Game::Mission {

class GridCell;

// The editor's grid: one cell per board cell, laid out a fixed number of columns wide, as a grid layout group does.
class GridSetter final : public Engine::Component {
public:
    // cellSize is the side of one cell in canvas units, spacing the gap between cells.
    void SetEditorFields(Engine::RectTransform* gridLayoutGroup, std::shared_ptr<const Engine::Template> cellTemplate,
                         float cellSize, float spacing);

    void FillGrid(const GameConfig& config);
    void ClearCells();
    // The cells worth writing to the mission, in the grid's order.
    std::vector<GameUnitData> GetCustomSpawn() const;
    std::vector<TileData> GetCustomTiles() const;

    const SlotDictionary<Cell, Engine::WeakRef<GridCell>>& cells() const { return _cells; }
    int constraintCount() const { return _constraintCount; }

private:
    void Place(Engine::RectTransform& cell, int index) const;

    Engine::WeakRef<Engine::RectTransform> _gridLayoutGroup;
    std::shared_ptr<const Engine::Template> _cellTemplate;
    float _cellSize = 100.0f;
    float _spacing = 0.0f;
    int _constraintCount = 1;
    SlotDictionary<Cell, Engine::WeakRef<GridCell>> _cells;
};

}  // namespace Core::Game::Mission
