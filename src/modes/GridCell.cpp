/*
 * Holds one unit and one ground tile, mirrors them into text labels and lets the user edit or
 * select them. All new data goes through UpdateData, which stores the pair and redraws, whether it
 * comes from the grid or from the popup's callback. Start wires the button to the popup and the
 * toggle to the static selection list. That list holds weak references, so a cell takes itself out
 * when it is switched off or destroyed.
 */
#include "src/modes/GridCell.h"

#include <algorithm>
#include <string>

#include "engine/render/Button.h"
#include "engine/render/Text.h"
#include "engine/render/Toggle.h"
#include "engine/scene/GameObject.h"
#include "src/modes/GameDataSettingPopup.h"

namespace Core::Game::Mission {

std::vector<Engine::WeakRef<GridCell>> GridCell::SelectedCells;

namespace {

void Show(Engine::Text* text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

}  // namespace

void GridCell::SetEditorFields(const Fields& fields) {
    _fields = fields;
    _popup = fields.gameDataSettingPopup;
    _selectToggle = fields.selectToggle;
}

void GridCell::Start() {
    if (_fields.button) _onClick = _fields.button->onClick.Subscribe([this] { OpenPopup(); });
    if (_selectToggle) {
        // Switched off before subscribing and without notifying, so the reset cannot reach
        // OnSelectChanged.
        _selectToggle->SetIsOnWithoutNotify(false);
        _onSelect = _selectToggle->onValueChanged.Subscribe([this](bool isOn) { OnSelectChanged(isOn); });
    }
}

void GridCell::OnDestroy() {
    // A cleared grid leaves nothing selected behind it.
    std::erase_if(SelectedCells, [this](const Engine::WeakRef<GridCell>& cell) { return !cell || cell.Get() == this; });
}

void GridCell::UpdateData(const GameUnitData& unit, const TileData& tile) {
    _gameUnitData = unit;
    _tileData = tile;
    UpdateView();
}

void GridCell::UpdateView() {
    if (_fields.scoreText) _fields.scoreText->text = std::to_string(_gameUnitData.Score);
    Show(_fields.singleText, _gameUnitData.HasAttribute(GameUnitAttribute::IsSingle));
    Show(_fields.balloonText, _gameUnitData.HasAttribute(GameUnitAttribute::IsBalloon));
    Show(_fields.chainedText, _gameUnitData.HasAttribute(GameUnitAttribute::IsChained));
    Show(_fields.stuckableText, _gameUnitData.HasAttribute(GameUnitAttribute::IsStuck));
    const bool cleanable = _gameUnitData.HasAttribute(GameUnitAttribute::IsCleanable);
    Show(_fields.cleanableText, cleanable);
    // The label carries the stage count too, so a cleanable unit with StageClean 2 reads
    // "Cleanable(2)".
    if (cleanable && _fields.cleanableText)
        _fields.cleanableText->text = "Cleanable(" + std::to_string(_gameUnitData.StageClean) + ")";
    Show(_fields.cleanableTileText, _tileData.HasAttribute(TileAttribute::Cleanable));
}

void GridCell::OnSelectChanged(bool isOn) {
    if (isOn) {
        SelectedCells.emplace_back(this);
        return;
    }
    UnSelected();
}

// Runs both when the toggle goes off and when called from outside, so the cell may already be
// missing from the list. Erasing shifts the shared vector: code that unselects several cells must
// not do it while iterating over SelectedCells itself.
void GridCell::UnSelected() {
    const auto found = std::find_if(SelectedCells.begin(), SelectedCells.end(),
                                    [this](const Engine::WeakRef<GridCell>& cell) { return cell.Get() == this; });
    if (found != SelectedCells.end()) SelectedCells.erase(found);
    // No notification here, or switching the toggle off would come back through OnSelectChanged
    // into this method.
    if (_selectToggle) _selectToggle->SetIsOnWithoutNotify(false);
}

void GridCell::OpenPopup() {
    if (!_popup) return;
    // The callback holds a weak reference because the popup may outlive the cell, for instance
    // when the grid is cleared while it is open; a late save then does nothing to this cell.
    _popup->Show(_gameUnitData, _tileData,
                 [alive = Engine::WeakRef<GridCell>(this)](const GameUnitData& unit, const TileData& tile) {
                     if (alive) alive->UpdateData(unit, tile);
                 });
}

}  // namespace Core::Game::Mission
