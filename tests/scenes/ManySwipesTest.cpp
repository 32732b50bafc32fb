#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "GameRoad.h"
#include "engine/scene/GameObject.h"
#include "src/board/GameController.h"
#include "src/board/GameEvents.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameUnitView.h"
#include "src/board/GameUnitViewController.h"
#include "src/board/TotalScoreHolder.h"
#include "src/frame/SceneProvider.h"

namespace Scenes::Testing {
namespace {

using namespace Core::Game;

// Every unit view alive in the scene that is not on its way out.
std::vector<GameUnitView*> LiveViews(Engine::Scene& scene) {
    std::vector<GameUnitView*> live;
    for (Engine::GameObject* root : scene.GetRootGameObjects())
        for (GameUnitView* view : root->GetComponentsInChildren<GameUnitView>(true))
            if (!view->gameObject().IsDestroyPending()) live.push_back(view);
    return live;
}

// The board data and what is on screen tell the same story: one registered view per unit, on its cell, with its value,
// and no other unit view in the scene.
void ExpectViewsMatchTheBoard(GameRoad& road) {
    auto& map = road.Scene<GameUnitMap>();
    auto& views = road.Scene<GameUnitViewController>();
    std::map<std::string, int> board;
    map.Units().ForEach([&](const Cell& cell, const GameUnitData& unit) {
        board[std::to_string(cell.X) + "," + std::to_string(cell.Y)] = unit.Score;
        GameUnitView& view = views.GetGameUnitView(cell);
        EXPECT_EQ(view.Data().Score, unit.Score);
        EXPECT_EQ(views.GetGameUnitView(view), cell);
    });
    EXPECT_EQ(views.UnitViews().size(), board.size());
    EXPECT_EQ(LiveViews(road.host.ActiveScene()).size(), board.size());
}

TEST(ManySwipes, SeededTouchSwipesKeepViewsDataAndScoreInStep) {
    GameRoad road;
    road.Start();
    std::mt19937 random(20261227);
    int expectedScore = 0;
    int turns = 0;
    for (int swipe = 0; swipe < 500; ++swipe) {
        SCOPED_TRACE("swipe " + std::to_string(swipe));
        const int worthBefore = road.Scene<GameUnitMap>().GetTotalScore();
        const GameRoad::TurnEnd end = road.Play(static_cast<GameSwipeDirection>(random() % 4));
        ASSERT_NE(end, GameRoad::TurnEnd::None) << "the turn never came to rest";
        if (end == GameRoad::TurnEnd::FullMap) {
            // The game is over: the saved board is forgotten, so a restart starts a new game.
            road.host.ProjectContainer().Resolve<Core::SceneProvider>()->RestartCurrentScene();
            road.host.Step();
            ASSERT_TRUE(road.InGameScene());
            expectedScore = 0;
            continue;
        }
        ++turns;
        const int combo = road.Scene<GameController>().ComboMerge();
        const int gain = road.Scene<GameUnitMap>().GetTotalScore() - worthBefore;
        expectedScore += gain + (combo >= 2 ? combo * gain : 0);
        ASSERT_EQ(road.Scene<TotalScoreHolder>().TotalScore, expectedScore);
        ExpectViewsMatchTheBoard(road);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(turns, 400);
}

// A stroke straight along a screen axis raises two board directions. The first one's turn keeps the swipe guard up
// until the next update step even when nothing moved, so the second is dropped: one stroke, one turn.
TEST(ManySwipes, AStraightStrokeOnABoardAtRestPlaysOneTurn) {
    GameRoad road;
    road.Start();
    auto& map = road.Scene<GameUnitMap>();
    const Core::Game::GameConfig config = road.host.ProjectContainer().Resolve<GameSettingHolder>()->Config();
    // A lone unit in each corner that one of the two directions of a rightward stroke (Right and Down) cannot move.
    for (const Cell corner : {Cell{config.Width - 1, config.Height - 1}, Cell{0, 0}}) {
        SCOPED_TRACE(std::to_string(corner.X) + "," + std::to_string(corner.Y));
        for (const auto& [cell, unit] : map.Units().ToList()) map.Remove(cell, true);
        map.Spawn(2, corner, false);
        road.host.StepFrames(2);
        auto& controller = road.Scene<GameController>();
        const int stepsBefore = controller.CountSteps();
        int steps = 0;
        const auto onStep = road.Scene<GameEvents>().Step.Subscribe([&steps] { ++steps; });

        const Engine::Vector2Int size = road.host.Backend().ScreenSize();
        const Engine::Vector2 centre{size.x * 0.5f, size.y * 0.5f};
        road.finger->Drag(centre, centre + Engine::Vector2{150.0f, 0.0f}, 3);
        road.host.StepUntil([&] { return steps > 0 && road.Scene<GameUnitViewController>().IsReady(); }, 120);
        road.host.StepFrames(5);
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(controller.CountSteps(), stepsBefore + 1);
    }
}

}  // namespace
}  // namespace Scenes::Testing
