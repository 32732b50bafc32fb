/*
 * Edits one unit and one tile on copies, then applies the result to every selected cell. Show
 * stores the copies and fills the controls from them; OnSave reads the controls back, updates the
 * cells, calls the save action and hides the popup. Closing goes straight to Hide, so the edits in
 * the controls are dropped. Controls that are not set are skipped when filling.
 */
#include "src/modes/GameDataSettingPopup.h"

#include <string>
#include <vector>

#include "engine/render/Button.h"
#include "engine/render/Toggle.h"
#include "engine/scene/GameObject.h"
#include "src/modes/EditorNumberField.h"
#include "src/modes/GridCell.h"

namespace Core::Game::Mission {

namespace {

// Set without notifying, so that filling the popup is not taken for a user's change.
void SetToggle(Engine::Toggle* toggle, bool isOn) {
    if (toggle) toggle->SetIsOnWithoutNotify(isOn);
}

// A toggle that is not set reads as off, so Follow and OnSave then remove its attribute.
bool IsOn(const Engine::Toggle* toggle) {
    return toggle && toggle->isOn();
}

void Follow(GameUnitData& unit, GameUnitAttribute flag, const Engine::Toggle* toggle) {
    if (IsOn(toggle))
        unit.AddAttribute(flag);
    else
        unit.RemoveAttribute(flag);
}

}  // namespace

void GameDataSettingPopup::SetEditorFields(const Fields& fields) {
    _fields = fields;
}

void GameDataSettingPopup::Start() {
    if (_fields.closeButton) _onClose = _fields.closeButton->onClick.Subscribe([this] { Hide(); });
    if (_fields.saveButton) _onSaveClick = _fields.saveButton->onClick.Subscribe([this] { OnSave(); });
}

void GameDataSettingPopup::Show(const GameUnitData& unit, const TileData& tile, SaveAction onSave) {
    // Whole copies are kept, so values that have no control here pass through a save unchanged.
    _gameUnitData = unit;
    _tileData = tile;
    _onSaveAction = std::move(onSave);
    gameObject().SetActive(true);
    if (_fields.scoreInputField) _fields.scoreInputField->SetText(std::to_string(unit.Score));
    SetToggle(_fields.balloonToggle, unit.HasAttribute(GameUnitAttribute::IsBalloon));
    SetToggle(_fields.singleToggle, unit.HasAttribute(GameUnitAttribute::IsSingle));
    SetToggle(_fields.chainedToggle, unit.HasAttribute(GameUnitAttribute::IsChained));
    SetToggle(_fields.stuckToggle, unit.HasAttribute(GameUnitAttribute::IsStuck));
    SetToggle(_fields.cleanableToggle, unit.HasAttribute(GameUnitAttribute::IsCleanable));
    if (_fields.stageCleanInputField) _fields.stageCleanInputField->SetText(std::to_string(unit.StageClean));
    SetToggle(_fields.cleanableTileToggle, tile.HasAttribute(TileAttribute::Cleanable));
    if (_fields.stageCleanTileInputField) _fields.stageCleanTileInputField->SetText(std::to_string(tile.stageClean));
}

void GameDataSettingPopup::OnSave() {
    int parsed = 0;
    // Text that is not a whole number leaves the score that Show was given; the two stage fields
    // work the same way.
    if (_fields.scoreInputField && _fields.scoreInputField->TryParse(parsed)) _gameUnitData.Score = parsed;
    Follow(_gameUnitData, GameUnitAttribute::IsSingle, _fields.singleToggle);
    Follow(_gameUnitData, GameUnitAttribute::IsBalloon, _fields.balloonToggle);
    Follow(_gameUnitData, GameUnitAttribute::IsChained, _fields.chainedToggle);
    Follow(_gameUnitData, GameUnitAttribute::IsStuck, _fields.stuckToggle);
    Follow(_gameUnitData, GameUnitAttribute::IsCleanable, _fields.cleanableToggle);
    if (_fields.stageCleanInputField && _fields.stageCleanInputField->TryParse(parsed))
        _gameUnitData.StageClean = parsed;
    if (IsOn(_fields.cleanableTileToggle))
        _tileData.AddAttribute(TileAttribute::Cleanable);
    else
        _tileData.RemoveAttribute(TileAttribute::Cleanable);
    if (_fields.stageCleanTileInputField && _fields.stageCleanTileInputField->TryParse(parsed))
        _tileData.stageClean = parsed;

    // The loop runs over a copy, so changes to SelectedCells while cells are updated and
    // unselected cannot disturb it.
    const std::vector<Engine::WeakRef<GridCell>> selected = GridCell::SelectedCells;
    for (const auto& cell : selected) {
        // The list holds weak references, and a cell may be gone by now.
        if (!cell) continue;
        GameUnitData unit = _gameUnitData;
        TileData tile = _tileData;
        // Each cell takes the edited values but keeps its own place: the cell at (3, 5) stays at
        // (3, 5). Without this all selected cells would claim the position of the one shown.
        unit.SetPosition({cell->Unit().X, cell->Unit().Y});
        tile.SetPosition({cell->Tile().x, cell->Tile().y});
        cell->UpdateData(unit, tile);
        cell->UnSelected();
    }
    // Called before Hide, which drops the action. It receives the position given to Show, not that
    // of a selected cell.
    if (_onSaveAction) _onSaveAction(_gameUnitData, _tileData);
    GridCell::SelectedCells.clear();
    Hide();
}

void GameDataSettingPopup::Hide() {
    // Released so that nothing the action captured is held while the popup is closed.
    _onSaveAction = nullptr;
    gameObject().SetActive(false);
}

}  // namespace Core::Game::Mission
