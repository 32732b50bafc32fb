/*
 * Plays missions through the shared fixture and writes pictures of the panel, a goal's flight,
 * three authored missions and a win to files. Each test starts a mission, lets some time pass so
 * that the scene has something to show, and captures at the backend's current screen size. The
 * pictures are compared with nothing here, so a changed look fails no test; only the assertions on
 * the icon row, the mission count and the complete window can.
 */
#include <gtest/gtest.h>

#include "MissionPlay.h"
#include "src/modes/MissionSettingsHolder.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using D = Core::Game::GameSwipeDirection;
using TestSupport::Screenshot;

class MissionScreenshot : public MissionPlay {};

// Every goal and both limits on one panel: the row fits the bar, and the countdown runs beside the steps.
TEST_F(MissionScreenshot, AMissionWithEveryIconOnThePanelAndItsWin) {
    GameUnitData broken = Unit(0, 3, 0);
    broken.AddAttribute(Core::Game::GameUnitAttribute::IsCleanable);
    broken.StageClean = 2;
    GameUnitData balloon = Unit(8, 0, 3);
    balloon.AddAttribute(Core::Game::GameUnitAttribute::IsBalloon);
    auto setting = Board(5, {Unit(2, 0, 0), Unit(2, 1, 0), Unit(4, 2, 2), broken, balloon});
    Core::Game::TileData tile;
    tile.AddAttribute(Core::Game::TileAttribute::Cleanable);
    tile.x = 1;
    tile.y = 1;
    tile.stageClean = 2;
    setting->GameConfig.CustomTiles = {tile};
    setting->Tasks = {{TaskType::Build, 4, 1},
                      {TaskType::Score, 500, 1},
                      {TaskType::ClearBroken, 1, 1},
                      {TaskType::CollectBalloon, 1, 1},
                      {TaskType::ClearTile, 1, 1}};
    // Five goals and two limits give the seven icons expected below, the last at index 6.
    setting->LimitationsData = {{LimitationType::Steps, 20}, {LimitationType::Time, 90}};
    Play(setting);
    Seconds(1.0f);
    const Engine::Vector2Int size = road.host.Backend().ScreenSize();
    const auto frame = Screenshot::CaptureToFile(size, Screenshot::OutputPath("mission-every-icon.png"));
    auto& panel = *road.Scene<Core::Game::Mission::MissionPanelView>().root;
    ASSERT_EQ(panel.childCount(), 7);
    // The right edge is taken as 105 units past the icon's position, shrunk by the icon's own
    // scale: at a scale of 0.8 it would lie 84 further right.
    const float right = panel.GetChild(6).position().x + 105.0f * panel.GetChild(6).localScale().x;
    EXPECT_LE(right, static_cast<float>(size.x)) << "the last icon stands inside the screen";

    // The two 2s in the bottom row merge into the 4 the build goal asks for; the short wait
    // catches its flight.
    road.Play(D::Left);
    Seconds(0.6f);
    Screenshot::CaptureToFile(size, Screenshot::OutputPath("mission-build-flight.png"));
}

// The authored missions with rubble, balloons and cracked ground, as they open.
TEST_F(MissionScreenshot, TheAuthoredMissionsOfTheSpecialBuildings) {
    ToMenu();
    const auto& missions = road.host.ProjectContainer().Resolve<Core::Game::Mission::MissionSettingsHolder>()->settings;
    // Mission 6 is read at index 5 below, so a shorter list must stop the test here.
    ASSERT_GE(missions.size(), 6u);
    for (std::size_t number : {4u, 5u, 6u}) {
        Play(missions[number - 1]);
        Seconds(0.5f);
        Screenshot::CaptureToFile(road.host.Backend().ScreenSize(),
                                  Screenshot::OutputPath("mission-" + std::to_string(number) + ".png"));
    }
}

TEST_F(MissionScreenshot, TheFireworksOfAWin) {
    Play(MergeOnce({{LimitationType::Steps, 10}}));
    road.Play(D::Left);
    Seconds(1.0f);
    const Engine::Vector2Int size = road.host.Backend().ScreenSize();
    Screenshot::CaptureToFile(size, Screenshot::OutputPath("mission-won-fireworks.png"));
    // Three seconds after the stroke in total, by which time the window has replaced the wait seen
    // in the first picture.
    Seconds(2.0f);
    Screenshot::CaptureToFile(size, Screenshot::OutputPath("mission-won-window.png"));
    EXPECT_TRUE(IsOpen(WindowType::MissionCompleteWindow));
}

}  // namespace
}  // namespace Scenes::Testing
