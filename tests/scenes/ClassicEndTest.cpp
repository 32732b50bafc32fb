// A classic game played by strokes to its full board: the result window, a new game and the way back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "GameRoad.h"
#include "engine/render/Text.h"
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

// Strokes round the four sides until the board is full and frozen; the score bar follows every turn.
void PlayToTheEnd(GameRoad& road) {
    // The integer division shuffles the sides: the first twelve directions are 0, 2, 0, 3, 1, 3,
    // 2, 0, 2, 1, 3, 1, then they repeat. Each side comes three times in a round and no side twice
    // in a row.
    for (int swipe = 0; swipe < 1000; ++swipe) {
        const GameRoad::TurnEnd end = road.Play(static_cast<GameSwipeDirection>((swipe * 7 / 3) % 4));
        // A fatal failure here leaves only this function. SetUp still runs its last line, and
        // googletest then skips the test body.
        ASSERT_NE(end, GameRoad::TurnEnd::None) << "the turn never came to rest";
        // Checked before the full-board return, so the last turn's score is covered too.
        ASSERT_EQ(TextOf(road, "UpPanel/Score"), std::to_string(road.Scene<TotalScoreHolder>().TotalScore));
        if (end == GameRoad::TurnEnd::FullMap) return;
        ASSERT_EQ(ResultWindow(road), nullptr) << "the result window opened before the board was full";
    }
    FAIL() << "the board never filled";
}

class ClassicEnd : public ::testing::Test {
protected:
    void SetUp() override {
        road.host.Backend().SetScreenSize({540, 960});
        road.Start();
        PlayToTheEnd(road);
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
