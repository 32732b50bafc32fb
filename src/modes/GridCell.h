#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "src/board/GameUnitData.h"
#include "src/board/TileData.h"

namespace Engine {
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace Core::Game::Mission {

class GameDataSettingPopup;

// One cell of the mission layout editor: the unit and ground tile the designer gives it, shown as the unit's value
// and a word per flag; a tap opens the setting popup, the toggle adds the cell to the shared selection.
class GridCell final : public Engine::Component {
public:
    struct Fields {
        GameDataSettingPopup* gameDataSettingPopup = nullptr;
        Engine::Text* scoreText = nullptr;
        Engine::Button* button = nullptr;
        Engine::Text* chainedText = nullptr;
        Engine::Text* cleanableText = nullptr;
        Engine::Text* stuckableText = nullptr;
        Engine::Text* balloonText = nullptr;
        Engine::Text* singleText = nullptr;
        Engine::Text* cleanableTileText = nullptr;
        Engine::Toggle* selectToggle = nullptr;
    };

    // The cells whose toggle is on, shared by every cell; a popup's save gives them all the edited values.
    static std::vector<Engine::WeakRef<GridCell>> SelectedCells;

    void SetEditorFields(const Fields& fields);

    void Init(const GameUnitData& unit, const TileData& tile) { UpdateData(unit, tile); }
    void UpdateData(const GameUnitData& unit, const TileData& tile);
    void UpdateView();
    // Leaves the selection and switches the toggle off.
    void UnSelected();

    const GameUnitData& Unit() const { return _gameUnitData; }
    const TileData& Tile() const { return _tileData; }
    // The tile came from the mission's list of custom tiles; a plain one is kept there on save.
    bool listedTile = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSelectChanged(bool isOn);
    void OpenPopup();

    Fields _fields;
    Engine::WeakRef<GameDataSettingPopup> _popup;
    Engine::WeakRef<Engine::Toggle> _selectToggle;
    GameUnitData _gameUnitData;
    TileData _tileData;
    Engine::ScopedSubscription _onClick;
    Engine::ScopedSubscription _onSelect;
};

}  // namespace Core::Game::Mission
