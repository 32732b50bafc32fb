/*
 * Declares a popup that works on its own copies of a unit and a tile between Show and Hide. OnSave
 * moves the controls' values into the copies and hands them to the action given to Show.
 */
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "src/board/GameUnitData.h"
#include "src/board/TileData.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Core::Game::Mission {

class EditorNumberField;

// The editor's popup for one cell's unit and tile; its save gives the values to every selected cell as well.
class GameDataSettingPopup final : public Engine::Component {
public:
    using SaveAction = std::function<void(const GameUnitData&, const TileData&)>;

    // Plain pointers that own nothing: the controls must live as long as the popup uses them. Null
    // means the control is absent.
    struct Fields {
        EditorNumberField* scoreInputField = nullptr;
        Engine::Toggle* balloonToggle = nullptr;
        Engine::Toggle* singleToggle = nullptr;
        Engine::Toggle* chainedToggle = nullptr;
        Engine::Toggle* stuckToggle = nullptr;
        Engine::Toggle* cleanableToggle = nullptr;
        EditorNumberField* stageCleanInputField = nullptr;
        Engine::Toggle* cleanableTileToggle = nullptr;
        EditorNumberField* stageCleanTileInputField = nullptr;
        Engine::Button* closeButton = nullptr;
        Engine::Button* saveButton = nullptr;
    };

    // Must be called before Start, which connects the close and save buttons only if they are set.
    void SetEditorFields(const Fields& fields);

    void Show(const GameUnitData& unit, const TileData& tile, SaveAction onSave);
    void OnSave();
    void Hide();

    const Fields& fields() const { return _fields; }

protected:
    void Start() override;

private:
    Fields _fields;
    // Working copies, so the caller's unit and tile stay untouched until the save action passes
    // the values on.
    GameUnitData _gameUnitData;
    TileData _tileData;
    // Empty while the popup is hidden, since Hide clears it.
    SaveAction _onSaveAction;
    // Kept as members because both handlers capture this popup.
    Engine::ScopedSubscription _onClose;
    Engine::ScopedSubscription _onSaveClick;
};

}  // namespace Core::Game::Mission
