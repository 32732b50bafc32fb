/*
 * Builds a grid of editor cells from a board definition and reads the edited cells back as lists
 * of units and tiles. FillGrid removes the old cells, creates a blank one for each board position,
 * then lays the preset units and the custom tiles over them. The two getters go the other way,
 * keeping only cells that hold something beyond the blank state. Cells are found by board position
 * through _cells, which holds them weakly, so each reader tests a reference before using it.
 */
#include "src/modes/GridSetter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/board/GameConfig.h"
#include "src/modes/GridCell.h"

namespace Core::Game::Mission {

namespace {

// The flags that make a unit worth saving even when its value is 0; GetCustomSpawn tests against
// them.
constexpr GameUnitAttribute Marks = GameUnitAttribute::IsSingle | GameUnitAttribute::IsBalloon |
                                    GameUnitAttribute::IsChained | GameUnitAttribute::IsStuck |
                                    GameUnitAttribute::IsCleanable;

std::string CellText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

void GridSetter::SetEditorFields(Engine::RectTransform* gridLayoutGroup,
                                 std::shared_ptr<const Engine::Template> cellTemplate, float cellSize, float spacing) {
    _gridLayoutGroup = gridLayoutGroup;
    _cellTemplate = std::move(cellTemplate);
    _cellSize = cellSize;
    _spacing = spacing;
}

void GridSetter::FillGrid(const GameConfig& config) {
    ClearCells();
    // Place divides by this count. A width of 0 is harmless there, since the loops below then
    // create no cell to place.
    _constraintCount = config.Width;
    // The old cells are already gone by now, so without a layout or template the grid stays empty.
    if (!_gridLayoutGroup || !_cellTemplate) return;
    // Counts cells in creation order, with y running fastest: for a height of 4, cell (1, 0) has
    // index 4.
    int index = 0;
    for (int x = 0; x < config.Width; ++x)
        for (int y = 0; y < config.Height; ++y) {
            Engine::GameObject& object = Engine::Instantiate(*_cellTemplate, _gridLayoutGroup.Get());
            auto* cell = object.GetComponent<GridCell>();
            GameUnitData unit;
            // Even a blank unit and tile carry their position, so whatever the getters return
            // later can be matched to a cell again.
            unit.SetPosition({x, y});
            TileData tile;
            tile.SetPosition({x, y});
            cell->Init(unit, tile);
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object.transform())) Place(*rect, index);
            _cells.Set({x, y}, cell);
            // Switched on last, once the cell has its data and its place.
            object.SetActive(true);
            ++index;
        }
    // A unit or tile off the grid has no cell to show it; the mission check refuses such a definition.
    for (const GameUnitData& unit : config.CustomSpawn) {
        // Only the unit is replaced and the cell's current tile is passed back in; the tile loop
        // below does the reverse, so neither pass undoes the other. Of two entries for the same
        // cell, the later one stays.
        const auto* cell = _cells.Find(unit.GetCell());
        if (!cell || !*cell) {
            Engine::Log::Error("The preset unit at " + CellText(unit.X, unit.Y) + " lies outside the grid");
            continue;
        }
        (*cell)->UpdateData(unit, (*cell)->Tile());
    }
    for (const TileData& tile : config.CustomTiles) {
        const auto* cell = _cells.Find({tile.x, tile.y});
        if (!cell || !*cell) {
            Engine::Log::Error("The tile at " + CellText(tile.x, tile.y) + " lies outside the grid");
            continue;
        }
        (*cell)->listedTile = true;
        (*cell)->UpdateData((*cell)->Unit(), tile);
    }
}

void GridSetter::Place(Engine::RectTransform& cell, int index) const {
    // Rows from the top, each constraintCount cells wide, the whole grid centred on the layout.
    const float step = _cellSize + _spacing;
    // With 4 columns, index 5 falls in column 1 of row 1.
    const int column = index % _constraintCount;
    const int row = index / _constraintCount;
    cell.anchorMin = cell.anchorMax = {0.5f, 1.0f};
    cell.pivot = {0.5f, 0.5f};
    cell.sizeDelta = {_cellSize, _cellSize};
    // The last column has no gap after it, hence one spacing less. For 4 columns, cell size 100
    // and spacing 10, the step is 110 and the width 430; index 5 is then centred at x = -215 + 50
    // + 110 = -55 and y = -50 - 110 = -160, measured from the layout's top centre.
    const float width = _constraintCount * step - _spacing;
    cell.SetAnchoredPosition({-width * 0.5f + _cellSize * 0.5f + column * step, -_cellSize * 0.5f - row * step});
}

// Destroys the cell objects first and empties the dictionary afterwards, as the dictionary is the
// way to reach them. A cell that has already gone is skipped.
void GridSetter::ClearCells() {
    _cells.ForEach([](const Cell&, const Engine::WeakRef<GridCell>& cell) {
        if (cell) Engine::GameObject::Destroy(&cell->gameObject());
    });
    _cells.Clear();
}

std::vector<GameUnitData> GridSetter::GetCustomSpawn() const {
    std::vector<GameUnitData> units;
    _cells.ForEach([&units](const Cell&, const Engine::WeakRef<GridCell>& cell) {
        if (!cell) return;
        const GameUnitData& unit = cell->Unit();
        // Special units have values below 1: any value but 0 is a unit, and 0 only with a mark.
        if (unit.Score != 0 || (unit.Attributes() & Marks) != GameUnitAttribute::None) units.push_back(unit);
    });
    return units;
}

std::vector<TileData> GridSetter::GetCustomTiles() const {
    std::vector<TileData> tiles;
    // A cleanable tile is always kept; a plain one only if it was listed in the loaded definition,
    // so loading and saving does not drop it.
    _cells.ForEach([&tiles](const Cell&, const Engine::WeakRef<GridCell>& cell) {
        if (cell && (cell->Tile().HasAttribute(TileAttribute::Cleanable) || cell->listedTile))
            tiles.push_back(cell->Tile());
    });
    return tiles;
}

}  // namespace Core::Game::Mission
