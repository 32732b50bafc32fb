/*
 * Drives the mission editor as a user would, with taps on cells, popup boxes and buttons, then
 * compares the mission in memory or its file with what was there before. Open has to run first: it
 * copies the missions, points the resources at the copy and boots the scene on one mission. From
 * then on the helpers find the controls by their element names. The last test needs no scene and
 * checks only how asset names are matched to numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/core/Color.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"
#include "engine/render/Toggle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/composition/MissionEditorSceneBuilder.h"
#include "src/frame/LayoutAsset.h"
#include "src/modes/EditorNumberField.h"
#include "src/modes/GameDataSettingPopup.h"
#include "src/modes/GridCell.h"
#include "src/modes/GridSetter.h"
#include "src/modes/LoaderMissionsData.h"
#include "src/modes/MissionEditorControls.h"
#include "support/Screenshot.h"
#include "support/TestHost.h"
#include "support/TouchInjector.h"

namespace Core::Game::Mission {
namespace {

using Json = nlohmann::ordered_json;

// Binary mode keeps line ends as they are, so two reads can be compared byte for byte. A file that
// cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The editor on a copy of the authored missions, so its writes land in the test's own folder.
class MissionEditorTest : public ::testing::Test {
protected:
    void Open(int number) {
        Engine::SdlImages::InstallGraphics();
        const auto missions = _host.DataDir() / "assets" / "Missions";
        std::filesystem::create_directories(missions);
        for (const auto& file :
             std::filesystem::directory_iterator(Engine::Resources::PathOf("Missions/MissionList").parent_path()))
            if (file.is_regular_file()) std::filesystem::copy_file(file.path(), missions / file.path().filename());
        // Has to come before the boot, so that the editor loads and writes the copies.
        Engine::Resources::SetExtraFolder(_host.DataDir() / "assets");
        // The number is handed over through a static call, since the scene is built by a plain
        // function; it must be set before Boot.
        MissionEditorSceneBuilder::SetMissionNumber(number);
        _host.RegisterScene(MissionEditorSceneBuilder::SceneName, &MissionEditorSceneBuilder::Build);
        _host.Boot(MissionEditorSceneBuilder::SceneName);
        _host.Step();
        // The scene owns this object. Until Open has run the pointer is null, and the helpers
        // below must not be used.
        _frame = &LayoutAsset::Element(*_host.ActiveScene().Find("MissionEditor"), "Frame");
    }
    // The extra folder is static state that would outlast the test and leave later ones looking in
    // this test's folder.
    ~MissionEditorTest() override { Engine::Resources::SetExtraFolder(std::nullopt); }

    std::filesystem::path File(int number) const {
        char name[32];
        // Padded to two digits: 5 gives Mission05.json, 10 gives Mission10.json.
        std::snprintf(name, sizeof name, "Mission%02d.json", number);
        return _host.DataDir() / "assets" / "Missions" / name;
    }
    LoaderMissionsData& Loader() { return *_frame->GetComponent<LoaderMissionsData>(); }
    MissionEditorControls& Controls() { return *_frame->GetComponent<MissionEditorControls>(); }
    GameDataSettingPopup& Popup() {
        return *LayoutAsset::Element(*_frame, "GameDataSettingPopup").GetComponent<GameDataSettingPopup>();
    }
    GridCell& CellAt(Cell cell) {
        const auto& cells = LayoutAsset::Element(*_frame, "Grid").GetComponent<GridSetter>()->cells();
        // The result of Find is used unchecked, so the cell must lie in the grid of the open
        // mission.
        return **cells.Find(cell);
    }
    // The step after the click gives the scene a frame to act on it before the test looks at the
    // result.
    void Tap(Engine::GameObject& object) {
        _touch.Click(object);
        _host.Step();
    }
    void Tap(GridCell& cell) { Tap(cell.gameObject()); }
    void Select(GridCell& cell) { Tap(LayoutAsset::Element(cell.gameObject(), "Select")); }
    void TapPopup(const std::string& path) { Tap(LayoutAsset::Element(Popup().gameObject(), path)); }

    Engine::Testing::TestHost _host;
    // Declared after the host it refers to, so it is built later and destroyed earlier.
    TestSupport::TouchInjector _touch{_host};
    Engine::GameObject* _frame = nullptr;
};

TEST_F(MissionEditorTest, AnEditedCellIsWrittenBackAndEveryOtherFieldStays) {
    Open(10);
    // The file is read before the first tap; the expected result is this copy with a single unit
    // put in.
    const Json before = Json::parse(ReadText(File(10)));
    ASSERT_EQ(Loader().gameConfig.Width, 4);

    Tap(CellAt({2, 0}));
    ASSERT_TRUE(Popup().gameObject().activeSelf());
    for (int i = 0; i < 3; ++i) TapPopup("Panel/Score/Plus");  // 0 -> 2 -> 4 -> 8
    TapPopup("Panel/Chained/Box");
    TapPopup("Panel/SaveButton");
    EXPECT_FALSE(Popup().gameObject().activeSelf());
    EXPECT_EQ(CellAt({2, 0}).Unit().Score, 8);
    ASSERT_TRUE(Controls().Write()) << Controls().status();

    Json expected = before;
    auto& units = expected["GameConfig"]["CustomSpawn"];
    // The new unit takes its place in the grid's order, after the column X = 1.
    auto at = units.begin();
    while (at != units.end() && (*at)["X"].get<int>() <= 1) ++at;
    // Score 8 comes from the three taps on Plus, and attributes 4 from the Chained box.
    units.insert(at, Json::parse(R"({ "Score": 8, "X": 2, "Y": 0, "StageClean": 0, "attributes": 4 })"));
    // The whole mission is compared, and ordered_json also compares the order of keys, so a field
    // lost, changed or moved by the editor shows up.
    EXPECT_EQ(Json::parse(ReadText(File(10))), expected);
}

TEST_F(MissionEditorTest, OneSaveGivesTheValuesToEverySelectedCellAtItsOwnPlace) {
    Open(10);
    // Tapping a cell's Select element marks it, while tapping the cell itself, as with {1, 2}
    // below, opens the popup. The save then reaches the two marked cells and the opened one.
    Select(CellAt({0, 1}));
    Select(CellAt({2, 3}));
    EXPECT_EQ(GridCell::SelectedCells.size(), 2u);
    Tap(CellAt({1, 2}));
    Popup().fields().scoreInputField->SetText("16");
    TapPopup("Panel/Balloon/Box");
    // The popup over the grid; the ticked balloon box is green.
    const auto shot = TestSupport::Screenshot::CaptureToFile(_host.Backend().ScreenSize(),
                                                             TestSupport::Screenshot::OutputPath("mission-editor.png"));
    const auto box =
        TestSupport::TouchInjector::ScreenPointOf(LayoutAsset::Element(Popup().gameObject(), "Panel/Balloon/Box"));
    const Engine::Color ticked = TestSupport::Screenshot::PixelAt(*shot, box);
    // Compared with red by a margin rather than with one exact colour, so small changes of shade
    // do not matter.
    EXPECT_GT(ticked.g, ticked.r + 0.1f);
    TapPopup("Panel/SaveButton");

    for (const Cell cell : {Cell{0, 1}, Cell{2, 3}, Cell{1, 2}}) {
        const GameUnitData& unit = CellAt(cell).Unit();
        EXPECT_EQ(unit.Score, 16);
        EXPECT_TRUE(unit.HasAttribute(GameUnitAttribute::IsBalloon));
        // The shared values must not carry the opened cell's position into the others.
        EXPECT_EQ(unit.GetCell(), cell);
    }
    // SelectedCells is static, shared by the cells, so a save has to empty it and switch the marks
    // off, or the next edit would reach these cells again.
    EXPECT_TRUE(GridCell::SelectedCells.empty());
    EXPECT_FALSE(LayoutAsset::Element(CellAt({0, 1}).gameObject(), "Select").GetComponent<Engine::Toggle>()->isOn());
}

TEST_F(MissionEditorTest, WhatTheGridWritesIntoTheMission) {
    Open(5);
    // Not a number: the score stays; only the cleanable mark on a cell of 0 makes it a unit worth writing.
    Tap(CellAt({2, 0}));
    Popup().fields().scoreInputField->SetText("many");
    TapPopup("Panel/Cleanable/Box");
    TapPopup("Panel/SaveButton");
    EXPECT_EQ(CellAt({2, 0}).Unit().Score, 0);
    // A special unit below 1 is a unit too, and a cleanable tile is written with its stage.
    Tap(CellAt({1, 0}));
    Popup().fields().scoreInputField->SetText("-1");
    TapPopup("Panel/CleanableTile/Box");
    Popup().fields().stageCleanTileInputField->SetText("2");
    TapPopup("Panel/SaveButton");
    Loader().SaveMission();

    std::vector<std::string> units;
    for (const auto& unit : Loader().gameConfig.CustomSpawn)
        units.push_back(std::to_string(unit.Score) + "@" + std::to_string(unit.X) + "," + std::to_string(unit.Y));
    // The units come out column by column: -1 at X = 1 stands before 0 at X = 2 although it was
    // edited later. The 2s at 0,0 and 2,2 were not touched by this test.
    EXPECT_THAT(units, ::testing::ElementsAre("2@0,0", "-1@1,0", "0@2,0", "2@2,2"));
    ASSERT_EQ(Loader().gameConfig.CustomTiles.size(), 1u);
    // Cell 1,0 with stage 2, as typed into the popup; the special unit on the same cell is written
    // separately.
    EXPECT_EQ(Loader().gameConfig.CustomTiles[0], (TileData{TileAttribute::Cleanable, 1, 0, 2}));
}

TEST_F(MissionEditorTest, AMissionTheCheckRefusesIsNotWritten) {
    Open(10);
    const std::string before = ReadText(File(10));
    // Changed directly in the loader, so that the missing limitation is the reason for the
    // refusal.
    Loader().taskLimitationData.clear();
    EXPECT_FALSE(Controls().Write());
    EXPECT_EQ(Controls().status(), "Not written: no limitation");
    // A mission the bot never wins is refused as well: one shift to mend three tiles.
    Loader().taskLimitationData = {TaskLimitationData(LimitationType::Steps, 1)};
    EXPECT_FALSE(Controls().Write());
    EXPECT_THAT(Controls().status(), ::testing::HasSubstr("the bot won none of 20 runs"));
    EXPECT_EQ(ReadText(File(10)), before);
}

TEST_F(MissionEditorTest, ANumberOutsideTheListLeavesAnEmptyGrid) {
    // A valid mission is opened first, so the empty grid and lists below show that the failed load
    // cleared it.
    Open(5);
    Loader().missionNumber = 99;
    Loader().LoadMission();
    EXPECT_EQ(LayoutAsset::Element(*_frame, "Grid").GetComponent<GridSetter>()->cells().Count(), 0u);
    EXPECT_EQ(Loader().gameConfig.Width, 0);
    EXPECT_TRUE(Loader().taskLimitationData.empty());
}

TEST(LoaderMissionsData, FindsAMissionByItsAssetName) {
    // The digits are read as a number and must fill the rest of the name: leading zeros are fine,
    // but 1 is not taken for 12, no digits do not mean 0, and a trailing letter or a minus sign is
    // refused.
    const struct {
        const char* name;
        int number;
        bool found;
    } cases[] = {{"Mission12", 12, true},   {"Mission012", 12, true},  {"Mission1", 12, false}, {"Mission", 0, false},
                 {"Missions12", 12, false}, {"Mission12a", 12, false}, {"Mission-1", -1, false}};
    for (const auto& test : cases)
        EXPECT_EQ(LoaderMissionsData::IsAssetOf(test.name, test.number), test.found) << test.name;
}

}  // namespace
}  // namespace Core::Game::Mission
