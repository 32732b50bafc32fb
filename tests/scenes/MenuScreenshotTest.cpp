// Pictures of the menu and the settings as a player sees them, left in the build tree to be looked at.
#include <gtest/gtest.h>

#include "GameRoad.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using TestSupport::Screenshot;

// A pixel at an element's centre, moved by an offset in screen pixels (off its label).
Engine::Color PixelOf(GameRoad& road, const Engine::Texture& frame, const std::string& element,
                      Engine::Vector2 offset = {}) {
    return Screenshot::PixelAt(frame, TestSupport::TouchInjector::ScreenPointOf(road.Element(element)) + offset);
}

TEST(MenuScreenshot, TheMenuTheSettingsOverTheBoardAndTheMenuInRussian) {
    GameRoad road;
    road.host.Backend().SetScreenSize({540, 960});
    road.StartToMenu();
    const Engine::Vector2Int size = road.host.Backend().ScreenSize();
    const auto menu = Screenshot::CaptureToFile(size, Screenshot::OutputPath("menu.png"));
    // The play button's face is green; the background is sky, not the camera's empty clear colour.
    const Engine::Color play = PixelOf(road, *menu, "CentralPanel/PlayButton", {-120.0f, -30.0f});
    EXPECT_GT(play.g, play.r + 0.2f);
    EXPECT_GT(play.g, play.b + 0.2f);
    const Engine::Color sky = Screenshot::PixelAt(*menu, {500.0f, 780.0f});  // clear of the clouds and the title
    EXPECT_GT(sky.b, sky.r);

    road.PlayFromMenu();
    Screenshot::CaptureToFile(size, Screenshot::OutputPath("board-with-settings-button.png"));
    road.finger->Click(road.Element("UpPanel/SettingButton"));
    road.host.StepFrames(2);
    const auto settings = Screenshot::CaptureToFile(size, Screenshot::OutputPath("settings-over-board.png"));
    // The dim behind the window darkens the board; the panel itself is light.
    EXPECT_LT(Screenshot::PixelAt(*settings, {10.0f, 10.0f}).r, 0.35f);
    EXPECT_GT(PixelOf(road, *settings, "Panel/LanguageLabel").r, 0.8f);

    road.finger->Click(road.Element("Panel/RusButton"));
    road.finger->Click(road.Element("Panel/MenuButton"));
    ASSERT_TRUE(road.host.StepUntil([&road] { return road.InScene("MenuScene"); }, 5));
    road.host.StepFrames(2);
    Screenshot::CaptureToFile(size, Screenshot::OutputPath("menu-russian.png"));
    road.finger->Click(road.Element("UpPanel/SettingButton"));
    Screenshot::CaptureToFile(size, Screenshot::OutputPath("settings-russian.png"));
    road.finger->Click(road.Element("Panel/CloseButton"));
    road.finger->Click(road.Element("BottomPanel/ShopButton"));
    Screenshot::CaptureToFile(size, Screenshot::OutputPath("no-connection-russian.png"));
}

}  // namespace
}  // namespace Scenes::Testing
