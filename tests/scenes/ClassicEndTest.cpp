// A classic game from a saved board one merge from its end to its full board: the result window, a new game and the way
// back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRoad.h"
#include "engine/render/Text.h"
#include "src/board/GameDataHolder.h"
#include "src/board/GameUnitMap.h"
#include "src/board/TotalScoreHolder.h"
#include "src/modes/CompleteWindow.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using namespace Core::Game;
using TestSupport::Screenshot;

std::string TextOf(GameRoad& road, const std::string& path) {
    return road.Element(path).GetComponent<Engine::Text>()->text;
}

// Gives null when no root of the active scene carries the window. Both answers are used: null
// while strokes are still being played and again once a new game has replaced the result.
UI::CompleteWindow* ResultWindow(GameRoad& road) {
    for (Engine::GameObject* root : road.host.ActiveScene().GetRootGameObjects())
        if (auto* window = root->GetComponent<UI::CompleteWindow>()) return window;
    return nullptr;
}

// A full 5 x 5 board one merge from its end: the values go by (X + 2Y) mod 5, so no two neighbours are equal, but for
// the two 64s at the right end of the bottom line. A stroke to the right merges them and the spawn fills the cell the
// line leaves free, beside an 8 and a 32 whatever it is; then no move is left.
std::vector<GameUnitData> OneMergeFromTheEnd() {
    const int values[] = {8, 16, 32, 64, 128};
    std::vector<GameUnitData> units;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            GameUnitData unit;
            unit.Score = y == 0 && x == 4 ? 64 : values[(x + 2 * y) % 5];
            unit.X = x;
            unit.Y = y;
            units.push_back(unit);
        }
    return units;
}

class ClassicEnd : public ::testing::Test {
protected:
    void SetUp() override {
        road.host.Backend().SetScreenSize({540, 960});
        road.StartToMenu();
        road.Scene<GameDataHolder>().SaveUnits(OneMergeFromTheEnd());
        road.host.StepFrames(2);
        road.PlayFromMenu();
        ASSERT_EQ(road.Units().size(), 25u) << "the saved board was not resumed";
        ASSERT_EQ(road.Play(GameSwipeDirection::Right), GameRoad::TurnEnd::Step);
        ASSERT_EQ(TextOf(road, "UpPanel/Score"), std::to_string(road.Scene<TotalScoreHolder>().TotalScore));
        ASSERT_EQ(ResultWindow(road), nullptr) << "the result window opened before the board was frozen";
        ASSERT_EQ(road.Play(GameSwipeDirection::Up), GameRoad::TurnEnd::FullMap);
        road.host.StepFrames(2);
    }

    GameRoad road;
};

TEST_F(ClassicEnd, AFullBoardOpensTheResultWithTheFinalScoreAndPlayAgainStartsANewBoard) {
    UI::CompleteWindow* window = ResultWindow(road);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());
    const int finalScore = road.Scene<TotalScoreHolder>().TotalScore;
    EXPECT_GT(finalScore, 0);
    EXPECT_EQ(TextOf(road, "Panel/ScoreValue"), std::to_string(finalScore));
    Screenshot::CaptureToFile(road.host.Backend().ScreenSize(), Screenshot::OutputPath("classic-result.png"));

    road.finger->Click(road.Element("Panel/PlayAgainButton"));
    // Both conditions are needed: the game scene's name alone could already match while the old
    // result is still showing.
    ASSERT_TRUE(road.host.StepUntil([this] { return road.InGameScene() && ResultWindow(road) == nullptr; }, 10));
    road.host.StepFrames(3);
    EXPECT_EQ(road.Scene<TotalScoreHolder>().TotalScore, 0);
    // Zero score alone would not prove a new board, so the number of units is checked as well.
    EXPECT_LT(road.Units().size(), 5u) << "the frozen board came back instead of a new one";
    Screenshot::CaptureToFile(road.host.Backend().ScreenSize(), Screenshot::OutputPath("classic-hud-new-game.png"));
}

TEST_F(ClassicEnd, TheResultWindowLeadsBackToTheMenu) {
    road.finger->Click(road.Element("Panel/ToMenuButton"));
    EXPECT_TRUE(road.host.StepUntil([this] { return road.InScene(Core::Const::MenuScene); }, 10));
}

}  // namespace
}  // namespace Scenes::Testing
