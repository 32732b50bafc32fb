/*
 * Runs the board's view registry through a whole Board: units are placed from text rows, then
 * shifted or removed through board.map, or board.views is called directly. The registry changes
 * within the call, while the objects on screen follow over later frames, so the tests check the
 * bookkeeping first, step BoardStage::Frame until IsReady, and then look at the scene. Weak
 * references and object counts show when a view is really gone, and the stage's sound counter
 * shows which leaving effects ran.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/board/BalloonView.h"
#include "src/board/NumericHintView.h"
#include "support/LogCapture.h"
#include "tests/src/board/BoardFixture.h"

namespace Core::Game {
namespace {

using Testing::Board;
using Testing::BoardStage;
using Testing::MakeSetting;

// Live objects of the scene whose name is the given one, at any depth.
int CountObjects(const Engine::Scene& scene, const std::string& name) {
    int count = 0;
    // A std::function rather than an auto lambda, because the body has to call itself by name for
    // the children.
    std::function<void(Engine::GameObject&)> walk = [&](Engine::GameObject& object) {
        // An object already marked for destruction may still be reached through the hierarchy, so
        // it is left out of the count.
        count += object.name() == name && !object.IsDestroyPending();
        for (int i = 0; i < object.transform().childCount(); ++i) walk(object.transform().GetChild(i).gameObject());
    };
    for (Engine::GameObject* root : scene.GetRootGameObjects()) walk(*root);
    return count;
}

// Gathers the text of the hints under the stage's hint canvas, in the order the component search
// returns them.
std::vector<std::string> ShownHints(const BoardStage& stage) {
    std::vector<std::string> texts;
    for (auto* hint : stage.hintCanvasObject.GetComponentsInChildren<NumericHintView>())
        texts.push_back(hint->_value->text);
    return texts;
}

// Drives the map directly, with no swipe or turn loop in between; the two result flags are dropped
// because these tests judge a shift by its views.
void Shift(Board& board, GameSwipeDirection direction) {
    bool anyShift = false, anyMerge = false;
    board.map->ShiftUnits(direction, anyShift, anyMerge);
}

// Each pass builds its own Board, so the sound counts and the scene start afresh for both settings
// of the number switch.
TEST(GameUnitViewController, AMergeLandsAsOnePlainViewThenTheOldViewsLeaveWithTheirEffects) {
    for (const bool numbers : {true, false}) {
        SCOPED_TRACE(numbers ? "numbers shown" : "numbers hidden");
        Board board(MakeSetting(4, 1));
        board.stage->settings.SetShowNumberEnable(numbers);
        // The plain 4 stands in column 0 and the chained 4 in column 3, so a shift to the right
        // merges them in the chained unit's cell.
        board.Place({"4 . . 4c"});
        GameUnitView* moving = &board.views.GetGameUnitView({0, 0});
        Engine::WeakRef<GameUnitView> target = &board.views.GetGameUnitView({3, 0});
        std::vector<Cell> landed;
        // Looking the view up inside the callback proves the order: the merged view must be
        // registered before MultipleView is raised, or the lookup would throw.
        const auto onMultipleView = board.views.MultipleView.Subscribe([&](Cell cell) {
            landed.push_back(cell);
            EXPECT_EQ(board.views.GetGameUnitView(cell).Data().Score, 8) << "the merged view stands first";
        });

        Shift(board, GameSwipeDirection::Right);
        EXPECT_FALSE(board.views.IsReady());
        EXPECT_TRUE(board.views.UnitViews().empty()) << "both views leave the registry and stay on screen";
        // The limit of 600 frames turns a slide that never ends into a failed check instead of a
        // hang.
        for (int i = 0; i < 600 && !board.views.IsReady(); ++i) BoardStage::Frame();
        EXPECT_EQ(landed, (std::vector<Cell>{{3, 0}}));
        GameUnitView& merged = board.views.GetGameUnitView({3, 0});
        EXPECT_EQ(merged.Data().Score, 8);
        EXPECT_FALSE(merged.Data().HasAttribute(GameUnitAttribute::IsChained)) << "a plain unit";
        EXPECT_FALSE(merged.fence->activeSelf());
        // 4 and 4 make 8, and the hint for it appears only while numbers are switched on.
        EXPECT_EQ(ShownHints(*board.stage), numbers ? std::vector<std::string>{"+8"} : std::vector<std::string>{});
        EXPECT_EQ(board.stage->Played(Audio::Sound::CleanChained), 0) << "nothing leaves before the next update";
        EXPECT_TRUE(target.IsAlive());

        BoardStage::Frame();
        EXPECT_FALSE(target.IsAlive());
        // Only the merged view is left after that one frame; the chained unit's departure leaves a
        // single fence effect and a single sound.
        EXPECT_EQ(CountObjects(board.stage->scene.Get(), "GameUnitView(Clone)"), 1);
        EXPECT_EQ(CountObjects(board.stage->scene.Get(), "FenceParticles(Clone)"), 1);
        EXPECT_EQ(board.stage->Played(Audio::Sound::CleanChained), 1);
        (void)moving;
    }
}

// The calls that change the registry log an error and carry on when a view is missing, while the
// lookups throw because they have no view or cell to return.
TEST(GameUnitViewController, ViewsOutOfStepWithTheBoardAreLoggedOrThrown) {
    Board board(MakeSetting(3, 1));
    board.Place({"2 . ."});
    Engine::Testing::LogCapture log;
    // Only cell (0, 0) holds a view, so each of these three calls meets an empty cell. None of
    // them may leave a pending move behind, or IsReady would stay false.
    board.views.Remove({1, 0}, true);
    board.views.Move({2, 0}, {1, 0});
    board.views.Multiple({0, 0}, {1, 0}, 4);  // only the target is missing
    EXPECT_EQ(log.LinesAt(Engine::LogLevel::Error),
              (std::vector<std::string>{"Async controller and view! Can not remove [1, 0]",
                                        "Async controller and view! Can not move [2, 0]",
                                        "Async controller and view! Can not multiple [0, 0]"}));
    EXPECT_TRUE(board.views.IsReady());
    try {
        board.views.GetGameUnitView(Cell{2, 0});
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Async controller and view! Can not find view [2, 0]");
    }
    // A view that was never registered has no cell, so the reverse lookup rejects it; a registered
    // one gives its cell back.
    Engine::GameObject stranger("Stranger");
    EXPECT_THROW(board.views.GetGameUnitView(stranger.AddComponent<GameUnitView>()), std::invalid_argument);
    EXPECT_EQ(board.views.GetGameUnitView(board.views.GetGameUnitView({0, 0})), (Cell{0, 0}));
}

TEST(GameUnitViewController, SlidesHoldTheBoardBusyUntilTheLastArrivesAndStandStillWhilePaused) {
    Board board(MakeSetting(5, 2));
    // The first string is the upper row, y = 1. The 2 has four cells to slide and the 4 only one,
    // so they arrive at different times.
    board.Place({"2 . . . .", ". . . 4 ."});
    GameUnitView& far = board.views.GetGameUnitView({0, 1});
    GameUnitView& near = board.views.GetGameUnitView({3, 0});
    Shift(board, GameSwipeDirection::Right);
    EXPECT_EQ(&board.views.GetGameUnitView({4, 1}), &far) << "filed under its new cell at once";

    // The time scale is global. EXPECT checks, unlike ASSERT, let the test go on to restore it to
    // 1 after a failure, and the wait below needs it running.
    Engine::Time::SetTimeScale(0.0f);
    const Engine::Vector3 start = far.transform().position();
    for (int i = 0; i < 30; ++i) BoardStage::Frame();
    EXPECT_EQ(far.transform().position(), start);
    EXPECT_FALSE(board.views.IsReady());
    Engine::Time::SetTimeScale(1.0f);

    bool nearArrivedFirst = false;
    for (int i = 0; i < 600 && !board.views.IsReady(); ++i) {
        BoardStage::Frame();
        if (!near.IsMoving() && far.IsMoving()) nearArrivedFirst = true;
    }
    EXPECT_TRUE(nearArrivedFirst) << "the board stays busy while the longer slide goes on";
    EXPECT_TRUE(board.views.IsReady());
    // Cell (4, 1) is drawn at (3, 2.5): cell and world coordinates are not the same.
    EXPECT_EQ(far.transform().position(), (Engine::Vector3{3, 2.5f, 0}));
}

TEST(GameUnitViewController, ARemovedViewThatStillSlidesLeavesWhenItArrives) {
    Board board(MakeSetting(4, 1));
    board.Place({"2 . . ."});
    Engine::WeakRef<GameUnitView> view = &board.views.GetGameUnitView({0, 0});
    Shift(board, GameSwipeDirection::Right);
    // The map already has the unit in column 3, so it is removed there although its view is still
    // near column 0.
    board.map->Remove({3, 0}, true);
    EXPECT_TRUE(board.views.UnitViews().empty());
    BoardStage::Frame();
    EXPECT_TRUE(view.IsAlive()) << "still on its way";
    board.Settle();
    // Settling only brings the view to its cell; one more frame is stepped before it is expected
    // to be destroyed.
    BoardStage::Frame();
    EXPECT_FALSE(view.IsAlive());
}

TEST(GameUnitViewController, ABalloonUnitLetsEachBalloonGoWithItsOwnSound) {
    Board board(MakeSetting(2, 1));
    board.Place({"2b ."});
    GameUnitView& unit = board.views.GetGameUnitView({0, 0});
    ASSERT_EQ(unit.balloons.size(), 3u);
    EXPECT_TRUE(unit.balloonsRoot->activeInHierarchy());
    // Weak references are taken before the removal, since the unit's own list can't be read once
    // the unit is gone.
    std::vector<Engine::WeakRef<BalloonView>> balloons(unit.balloons.begin(), unit.balloons.end());
    for (int i = 0; i < 30; ++i) BoardStage::Frame();  // its show animation is over
    board.map->Remove({0, 0}, true);
    BoardStage::Frame();
    EXPECT_EQ(board.stage->Played(Audio::Sound::Balloon), 3);
    for (int i = 0; i < 30; ++i) BoardStage::Frame();
    for (const auto& balloon : balloons) {
        ASSERT_TRUE(balloon.IsAlive()) << "flying after the unit is gone";
        // A balloon without a parent is not destroyed along with the unit it hung on.
        EXPECT_EQ(balloon->transform().parent(), nullptr);
        EXPECT_EQ(balloon->SortingOrder(), 999);
        EXPECT_GT(balloon->transform().position().y, 1.0f);
    }
    // With the 31 frames before, this makes 181 frames since the removal, about 3 s at 60 frames a
    // second and well past the flight's end.
    for (int i = 0; i < 150; ++i) BoardStage::Frame();
    for (const auto& balloon : balloons) EXPECT_FALSE(balloon.IsAlive()) << "gone when the 2 s flight ends";
}

}  // namespace
}  // namespace Core::Game
