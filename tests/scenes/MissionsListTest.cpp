// The missions list as a player meets it from the menu: every mission's state and stars, the star total, a tap that
// starts the mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRoad.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Button.h"
#include "engine/render/Text.h"
#include "src/board/GameSettingHolder.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/WindowScenario.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionDataHolder.h"
#include "src/modes/MissionSettingsHolder.h"
#include "src/modes/MissionsPanelWindow.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using Core::Game::Mission::MissionButton;
using Core::Game::Mission::MissionDataHolder;
using Core::Game::Mission::MissionSettingsHolder;
using Core::Game::Mission::MissionsPanelWindow;
using Core::WindowSystem::WindowScenario;
using Core::WindowSystem::WindowType;

// Progress is written straight into the record and then read back through what the buttons
// display. The tests compare whole lists of looks, so a wrong state on any button shows up with
// its place in the list.
class MissionsListTest : public ::testing::Test {
protected:
    // Progress and missions come from the project's container, not from a scene, so they can be
    // used before the list is ever opened.
    MissionDataHolder& Progress() { return *road.host.ProjectContainer().Resolve<MissionDataHolder>(); }
    const MissionSettingsHolder& Missions() { return *road.host.ProjectContainer().Resolve<MissionSettingsHolder>(); }
    MissionsPanelWindow* List() {
        return road.Scene<WindowScenario>().GetWindow<MissionsPanelWindow>(WindowType::MissionPanelWindow);
    }
    // A failed assertion here leaves only this function, not the test that called it. It has to
    // return void for the ASSERT macros to compile.
    void OpenList() {
        road.finger->Click(road.Element("CentralPanel/MissionsButton"));
        ASSERT_NE(List(), nullptr);
        ASSERT_TRUE(List()->IsOpen());
    }
    // Missions are numbered from 1 as the player sees them, so number 2 is index 1. No mission is
    // played; only its result is saved.
    void Win(int number, int stars) { Progress().SaveFinishMission(*Missions().settings.at(number - 1), stars); }

    // What a player sees of a button: "blocked", "open", or the stars of a finished mission ("2 stars").
    static std::string Look(MissionButton& button) {
        Engine::GameObject& root = button.gameObject();
        // Tested first, because a button that takes no tap is blocked whatever else it shows. If
        // its number or empty stars are visible all the same, it gets a text of its own, which
        // matches no expected look and names the problem in the output.
        if (!Core::LayoutAsset::Element(root, "Button").GetComponent<Engine::Button>()->interactable()) {
            const bool hidden = !Core::LayoutAsset::Element(root, "Button/Number").activeSelf() &&
                                !Core::LayoutAsset::Element(root, "Button/EmptyStars").activeSelf();
            return hidden ? "blocked" : "blocked but showing its number";
        }
        // Empty stars mean that the mission can be played but has no result yet, so the numbered
        // star groups are looked at only after this.
        if (Core::LayoutAsset::Element(root, "Button/EmptyStars").activeSelf()) return "open";
        for (int stars = 1; stars <= 3; ++stars)
            if (Core::LayoutAsset::Element(root, "Button/Stars" + std::to_string(stars)).activeSelf())
                return std::to_string(stars) + " stars";
        return "finished without stars";
    }
    std::vector<std::string> Looks() {
        std::vector<std::string> looks;
        // A destroyed button becomes "gone" in the list instead of being dereferenced, so the
        // comparison fails in a readable way.
        for (const auto& button : List()->Buttons()) looks.push_back(button ? Look(*button.Get()) : "gone");
        return looks;
    }
    std::string Counter() { return road.Element("Panel/StarsCounter/Amount").GetComponent<Engine::Text>()->text; }
    std::string NumberOf(int index) {
        return Core::LayoutAsset::Element(List()->Buttons().at(index)->gameObject(), "Button/Number")
            .GetComponent<Engine::Text>()
            ->text;
    }

    // An earlier start has been through the menu, so the menu stays up.
    GameRoad road{[](const auto&) { Engine::PlayerPrefs::SetInt(Core::Const::AmountLaunchApp, 1); }};
};

TEST_F(MissionsListTest, ANewPlayerSeesTheFirstMissionOpenAndEveryOtherBlocked) {
    road.StartToMenu();
    OpenList();
    const int count = static_cast<int>(Missions().settings.size());
    // At least one mission besides the first is needed, or there would be no blocked button to
    // check.
    ASSERT_GE(count, 2);
    std::vector<std::string> expected(count, "blocked");
    expected[0] = "open";
    EXPECT_EQ(Looks(), expected);
    // Three stars can be won in each mission, so ten missions would read "0/30".
    EXPECT_EQ(Counter(), "0/" + std::to_string(3 * count));
    EXPECT_EQ(NumberOf(0), "1");
    EXPECT_EQ(NumberOf(count - 1), std::to_string(count));
    EXPECT_EQ(road.Element("Panel/Header/Title").GetComponent<Engine::Text>()->text, "Missions");
}

// Each show reads the record again: a mission won since the last show is finished with its best stars, the first
// mission without an entry is the open one wherever it stands, and the total counts every entry.
TEST_F(MissionsListTest, EveryShowReadsTheProgressAgain) {
    road.StartToMenu();
    OpenList();
    road.finger->Click(road.Element("Panel/CloseButton"));
    // The list is still found after closing: the window is kept, and opening it again has to
    // refresh what it shows.
    EXPECT_FALSE(List()->IsOpen());
    const int count = static_cast<int>(Missions().settings.size());
    Win(2, 2);
    Win(2, 1);  // no better
    OpenList();
    std::vector<std::string> expected(count, "blocked");
    // Winning the second mission does not move the open one. The first mission still has no entry,
    // so it stays open and the third stays blocked.
    expected[0] = "open";
    expected[1] = "2 stars";
    EXPECT_EQ(Looks(), expected);
    // The total is 2, not 3: the second win of the same mission had fewer stars and adds nothing
    // to the best.
    EXPECT_EQ(Counter(), "2/" + std::to_string(3 * count));

    road.finger->Click(road.Element("Panel/CloseButton"));
    Win(1, 3);
    OpenList();
    expected[0] = "3 stars";
    // With the first two missions finished the next one opens, if there is a third at all. The
    // counter then reads 3 + 2 = 5.
    if (count > 2) expected[2] = "open";
    EXPECT_EQ(Looks(), expected);
    EXPECT_EQ(Counter(), "5/" + std::to_string(3 * count));
    EXPECT_EQ(List()->Buttons().size(), static_cast<std::size_t>(count)) << "the buttons are made once";
}

TEST_F(MissionsListTest, ATapOnTheOpenMissionStartsItAndABlockedOneTakesNoTap) {
    road.StartToMenu();
    OpenList();
    road.finger->Click(List()->Buttons().at(1)->gameObject());
    // Time for a scene change to happen, if the tap on the blocked button had wrongly started one.
    road.host.StepFrames(3);
    EXPECT_TRUE(road.InScene(Core::Const::MenuScene)) << "a blocked mission cannot be started";

    road.finger->Click(List()->Buttons().at(0)->gameObject());
    ASSERT_TRUE(road.host.StepUntil([this] { return road.InScene(Core::Const::MissionScene); }, 10));
    auto& chosen = *road.host.ProjectContainer().Resolve<Core::Game::GameSettingHolder>();
    EXPECT_EQ(chosen.Setting(), Missions().settings.front());
}

TEST_F(MissionsListTest, ScreenshotOfTheListWithStars) {
    road.host.Backend().SetScreenSize({540, 960});
    road.StartToMenu();
    // Saved before the list opens, because the buttons take their state from the record when the
    // list is shown.
    Win(1, 3);
    if (Missions().settings.size() > 2) Win(2, 2);
    OpenList();
    road.host.StepFrames(2);
    const auto frame = TestSupport::Screenshot::CaptureToFile(road.host.Backend().ScreenSize(),
                                                              TestSupport::Screenshot::OutputPath("missions-list.png"));
    // The first row is a finished (green) one.
    const auto first = TestSupport::TouchInjector::ScreenPointOf(List()->Buttons().at(0)->gameObject());
    const Engine::Color row = TestSupport::Screenshot::PixelAt(*frame, first + Engine::Vector2{-40.0f, -18.0f});
    // Only green against red is compared, so the test does not depend on the exact shade of the
    // row.
    EXPECT_GT(row.g, row.r);
}

}  // namespace
}  // namespace Scenes::Testing
