/*
 * Builds the mission editor's interface from small helpers that each create a child object and
 * return the component to be wired. Build lays a fixed 1080 by 1920 frame on a canvas and fills it
 * with the title, the grid, the controls and a popup that starts hidden. The wiring goes from the
 * inside out: the popup before the cell template, the grid setter before the loader, the loader
 * before the controls. The loader and the controls share one mission list, and a closing call to
 * Load opens the chosen mission.
 */
#include "src/composition/MissionEditorSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Text.h"
#include "engine/render/Toggle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "src/frame/Art.h"
#include "src/frame/Const.h"
#include "src/modes/EditedMissionList.h"
#include "src/modes/EditorNumberField.h"
#include "src/modes/GameDataSettingPopup.h"
#include "src/modes/GridCell.h"
#include "src/modes/GridSetter.h"
#include "src/modes/LoaderMissionsData.h"
#include "src/modes/MissionEditorControls.h"

namespace Core {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// Carries the number from SetMissionNumber to Build, which uses it for both the number field and
// the loader. It keeps its last value between builds and is 1 until someone sets it.
int MissionNumber = 1;

const Color Ink = Color::FromRgba8(30, 36, 60);
const Color Paper = Color::FromRgba8(236, 240, 248);
const Color Panel = Color::FromRgba8(200, 210, 230);
const Color Action = Color::FromRgba8(80, 130, 220);
const Color On = Color::FromRgba8(40, 140, 70);

// An element anchored at a point of its parent, placed and sized in canvas units.
GameObject& Rect(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = object.ReplaceTransform<Engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return object;
}

// Anchored at the parent's middle, so the position is an offset from there. The text takes no
// raycasts, so a caption on a button or a cell does not catch the press meant for the object under
// it.
Engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
                    Vector2 size, float fontSize, Color color = Ink) {
    auto& label = Rect(parent, name, {0.5f, 0.5f}, position, size).AddComponent<Engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

Engine::Image& Fill(GameObject& object, Color color) {
    auto& image = object.AddComponent<Engine::Image>();
    image.color = color;
    return image;
}

// The caption is a child with the button's own size and no offset, so it covers the whole face and
// moves with the button.
Engine::Button& TextButton(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor,
                           Vector2 position, Vector2 size) {
    GameObject& object = Rect(parent, name, anchor, position, size);
    Fill(object, Action);
    Label(object, "Label", text, {0, 0}, size, 40, Color::White()).bold = true;
    return object.AddComponent<Engine::Button>();
}

// A box that shows a green or a grey picture for on and off.
Engine::Toggle& Tick(GameObject& box) {
    // The picture is added here, so callers pass a bare element without a Fill, as Switch and
    // CellTemplate do.
    auto& image = box.AddComponent<Engine::Image>();
    auto& toggle = box.AddComponent<Engine::Toggle>();
    toggle.image = &image;
    toggle.onSprite = Art::Load("sprites/ui/Button/Green.png");
    toggle.offSprite = Art::Load("sprites/ui/Button/Grey.png");
    // Comes after the picture and both sprites are set, since the off state is shown with them,
    // and raises no change event while the interface is still being built.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

// The row reaches from -190 to 190 around its middle: the box covers -185 to -115 and the caption
// -90 to 190. Popup places two such rows at -200 and 200, which leaves 20 units between the
// columns.
Engine::Toggle& Switch(GameObject& parent, const std::string& name, const std::string& text, Vector2 position) {
    GameObject& row = Rect(parent, name, {0.5f, 0.5f}, position, {380, 80});
    GameObject& box = Rect(row, "Box", {0.5f, 0.5f}, {-150, 0}, {70, 70});
    Label(row, "Label", text, {50, 0}, {280, 70}, 38).alignment = Engine::TextAnchor::MiddleLeft;
    return Tick(box);
}

// Across the row, the caption covers -380 to -80, the minus button 15 to 105, the value 115 to 285
// and the plus button 295 to 385, so ten units separate the value from either button. The ladder
// is handed to the field as it is; only the popup's score passes one.
Game::Mission::EditorNumberField& NumberField(GameObject& parent, const std::string& name, const std::string& text,
                                              Vector2 position, std::vector<int> ladder = {}) {
    GameObject& row = Rect(parent, name, {0.5f, 0.5f}, position, {760, 90});
    Label(row, "Caption", text, {-230, 0}, {300, 80}, 38).alignment = Engine::TextAnchor::MiddleLeft;
    auto& minus = TextButton(row, "Minus", "-", {0.5f, 0.5f}, {60, 0}, {90, 80});
    GameObject& box = Rect(row, "Value", {0.5f, 0.5f}, {200, 0}, {170, 80});
    Fill(box, Color::White());
    auto& value = Label(box, "Text", "0", {0, 0}, {170, 80}, 40);
    auto& plus = TextButton(row, "Plus", "+", {0.5f, 0.5f}, {340, 0}, {90, 80});
    auto& field = row.AddComponent<Game::Mission::EditorNumberField>();
    field.SetEditorFields(&value, &minus, &plus, std::move(ladder));
    return field;
}

// The board's unit values, the special ones below 1 among them.
std::vector<int> UnitValues() {
    std::vector<int> values{-2, -1, 0};
    // Gives 2, 4, 8 and so on up to 1048576, which is 20 values and 23 with the special ones, in
    // rising order. 1 is left out, so the step after 0 is 2. The last doubling reaches 2097152,
    // well within an int.
    for (int value = 2; value <= (1 << 20); value *= 2) values.push_back(value);
    return values;
}

// The popup component sits on the dimmer, which is as large as the whole frame, and not on the
// smaller panel inside it. The dimmer is thus the one object to switch on or off for the popup
// with all its controls.
Game::Mission::GameDataSettingPopup& Popup(GameObject& root) {
    GameObject& dim = Rect(root, "GameDataSettingPopup", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    Fill(dim, Color::FromRgba8(0, 0, 0, 110));
    GameObject& panel = Rect(dim, "Panel", {0.5f, 0.5f}, {0, 60}, {900, 1160});
    Fill(panel, Panel);
    Label(panel, "Title", "Cell", {0, 500}, {800, 90}, 56).bold = true;
    Game::Mission::GameDataSettingPopup::Fields fields;
    fields.scoreInputField = &NumberField(panel, "Score", "Score", {0, 390}, UnitValues());
    fields.balloonToggle = &Switch(panel, "Balloon", "Balloon", {-200, 270});
    fields.singleToggle = &Switch(panel, "Single", "Single", {200, 270});
    fields.chainedToggle = &Switch(panel, "Chained", "Chained", {-200, 170});
    fields.stuckToggle = &Switch(panel, "Stuck", "Stuck", {200, 170});
    fields.cleanableToggle = &Switch(panel, "Cleanable", "Cleanable", {-200, 70});
    fields.stageCleanInputField = &NumberField(panel, "StageClean", "Stage", {0, -40});
    fields.cleanableTileToggle = &Switch(panel, "CleanableTile", "Cleanable tile", {-200, -170});
    fields.stageCleanTileInputField = &NumberField(panel, "TileStageClean", "Tile stage", {0, -280});
    fields.closeButton = &TextButton(panel, "CloseButton", "Close", {0.5f, 0.5f}, {-200, -470}, {320, 110});
    fields.saveButton = &TextButton(panel, "SaveButton", "Save", {0.5f, 0.5f}, {200, -470}, {320, 110});
    auto& popup = dim.AddComponent<Game::Mission::GameDataSettingPopup>();
    popup.SetEditorFields(fields);
    // Hidden only after every field is wired, so the popup is complete before anything can show
    // it.
    dim.SetActive(false);
    return popup;
}

// The recipe runs for each cell made, not when the template is created. It therefore holds a weak
// reference and asks for the popup at that moment, without keeping the popup alive or storing a
// bare pointer.
std::shared_ptr<Engine::Template> CellTemplate(const Engine::WeakRef<Game::Mission::GameDataSettingPopup>& popup) {
    return std::make_shared<Engine::Template>("GridCell", [popup](GameObject& root) {
        auto& rect = root.ReplaceTransform<Engine::RectTransform>();
        rect.sizeDelta = {150, 150};
        Fill(root, Paper);
        Game::Mission::GridCell::Fields fields;
        fields.gameDataSettingPopup = popup.Get();
        fields.button = &root.AddComponent<Engine::Button>();
        fields.scoreText = &Label(root, "Score", "0", {0, 14}, {140, 60}, 44);
        fields.scoreText->bold = true;
        fields.chainedText = &Label(root, "Chained", "Chained", {0, -30}, {140, 28}, 22);
        // Shares its place with "Chained", just as "Single" shares one with "Balloon", so each
        // pair is readable only while one of its two texts is shown.
        fields.stuckableText = &Label(root, "Stuck", "Stuck", {0, -30}, {140, 28}, 22);
        fields.cleanableText = &Label(root, "Cleanable", "Cleanable(0)", {0, -54}, {140, 28}, 22);
        fields.balloonText = &Label(root, "Balloon", "Balloon", {0, 50}, {140, 28}, 22);
        fields.singleText = &Label(root, "Single", "Single", {0, 50}, {140, 28}, 22);
        fields.cleanableTileText = &Label(root, "CleanableTile", "Tile", {38, -58}, {60, 26}, 20, On);
        // Anchored at the cell's upper right corner: with a side of 30 and an offset of -18, the
        // box lies between 3 and 33 units in from both edges.
        GameObject& select = Rect(root, "Select", {1, 1}, {-18, -18}, {30, 30});
        fields.selectToggle = &Tick(select);
        root.AddComponent<Game::Mission::GridCell>().SetEditorFields(fields);
        // The cell leaves the recipe inactive, with its fields already set.
        root.SetActive(false);
    });
}

}  // namespace

// Only stores the number, with no range check; an editor that is already built does not change,
// and the next Build picks the value up.
void MissionEditorSceneBuilder::SetMissionNumber(int number) {
    MissionNumber = number;
}

void MissionEditorSceneBuilder::Build(Engine::Scene& scene) {
    Engine::SortingLayers::Define({"Default", Const::UiLayer});
    scene.CreateObject("Main Camera").AddComponent<Engine::Camera>();
    GameObject& root = scene.CreateObject("MissionEditor");
    root.ReplaceTransform<Engine::RectTransform>().SetFill();
    root.AddComponent<Engine::Canvas>().sortingLayerName = Const::UiLayer;
    // The backdrop takes no raycasts, so a press beside the controls does not land on it.
    Fill(root, Color::FromRgba8(160, 172, 200)).raycastTarget = false;
    // Heights in the frame run from -960 to 960 around its middle. The title takes 825 to 935, the
    // grid -200 to 800 and the control bar -890 to -390, so the three do not overlap.
    GameObject& frame = Rect(root, "Frame", {0.5f, 0.5f}, {0, 0}, {1080, 1920});

    auto& title = Label(frame, "Title", "null", {0, 880}, {1000, 110}, 66);
    title.bold = true;
    GameObject& grid = Rect(frame, "Grid", {0.5f, 0.5f}, {0, 300}, {1000, 1000});
    // Loaded once and shared: the loader and the controls get the same list, so what one changes
    // in it the other sees.
    auto missions = std::make_shared<Game::Mission::EditedMissionList>(Game::Mission::EditedMissionList::Load());

    GameObject& bar = Rect(frame, "Controls", {0.5f, 0.5f}, {0, -640}, {1080, 500});
    auto& number = NumberField(bar, "MissionNumber", "Mission", {0, 160});
    // A number field starts with the text "0", so the mission to open is written in before the
    // controls first use it.
    number.SetText(std::to_string(MissionNumber));
    Game::Mission::MissionEditorControls::Fields controls;
    controls.missionNumberField = &number;
    controls.loadButton = &TextButton(bar, "LoadButton", "Load", {0.5f, 0.5f}, {-390, 30}, {230, 110});
    controls.saveButton = &TextButton(bar, "SaveButton", "Save", {0.5f, 0.5f}, {-130, 30}, {230, 110});
    controls.writeButton = &TextButton(bar, "WriteButton", "Write", {0.5f, 0.5f}, {130, 30}, {230, 110});
    controls.clearButton = &TextButton(bar, "ClearButton", "Clear", {0.5f, 0.5f}, {390, 30}, {230, 110});
    controls.status = &Label(bar, "Status", "", {0, -110}, {1040, 120}, 32);

    // Has to exist before the cell template below, which takes its address.
    auto& popup = Popup(frame);
    auto& gridSetter = grid.AddComponent<Game::Mission::GridSetter>();
    // The 150 equals the side CellTemplate gives a cell; keep the two the same when changing
    // either.
    gridSetter.SetEditorFields(grid.GetComponent<Engine::RectTransform>(), CellTemplate(&popup), 150, 12);
    auto& loader = frame.AddComponent<Game::Mission::LoaderMissionsData>();
    loader.SetEditorFields(&gridSetter, &title, missions);
    loader.missionNumber = MissionNumber;
    // Filled in late because the loader itself needs the grid setter, and still before the fields
    // are handed to the tool.
    controls.loader = &loader;
    auto& tool = frame.AddComponent<Game::Mission::MissionEditorControls>();
    tool.SetEditorFields(controls, missions);
    // Opens the mission without a press on the Load button; it comes last since it needs the
    // loader, the title and the grid wired.
    tool.Load();
}

}  // namespace Core
