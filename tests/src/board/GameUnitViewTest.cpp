/*
 * Checks a single unit view taken from a small Board: how it slides to a point, how it shows the
 * stages of a cleanable unit, and how its number and tap behave. The tests call the view's own
 * methods and step frames where time matters. Results are read from its public parts, the stage's
 * sound counter and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "support/LogCapture.h"
#include "tests/src/board/BoardFixture.h"

namespace Core::Game {
namespace {

using Testing::Board;
using Testing::BoardStage;
using Testing::MakeSetting;

// Each call makes a new sprite, so comparing pointers tells which entry of the list is shown.
std::shared_ptr<Engine::Sprite> Picture() {
    return Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(4, 4));
}

TEST(GameUnitView, ASlideArrivesOnTheStepAfterItReachesItsPointAndANewSlideDropsTheOld) {
    Board board(MakeSetting(1, 1));
    board.Place({"2"});
    GameUnitView& view = board.views.GetGameUnitView({0, 0});
    int arrivals = 0;
    view.Move({0, 0}, [&](GameUnitView& arrived) {
        EXPECT_EQ(&arrived, &view);
        ++arrivals;
    });
    EXPECT_EQ(arrivals, 1) << "already there: inside the call";
    EXPECT_FALSE(view.IsMoving());

    int dropped = 0;
    // This callback must never run: the next Move replaces the slide together with its callback.
    view.Move({10, 0}, [&](GameUnitView&) { ++dropped; });
    EXPECT_TRUE(view.IsMoving());
    BoardStage::Frame();
    view.Move({-1, 0.5f}, [&](GameUnitView&) { ++arrivals; });
    // 20 units a second: 1/3 unit a frame; the first step ran inside the call, so about 1.1 units take 4 frames.
    int frames = 0;
    // 1.1 units at 1/3 a frame is 3.3, so 4 frames, and the arrival is reported one step later;
    // the bounds of 4 to 6 leave room for that.
    while (view.IsMoving() && frames < 100) {
        BoardStage::Frame();
        ++frames;
    }
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(view.transform().position(), (Engine::Vector3{-1, 0.5f, 0}));
    EXPECT_GE(frames, 4);
    EXPECT_LE(frames, 6);
}

TEST(GameUnitView, CleanableStagesShowTheirRubbleAndADropPlaysTheStoneEffect) {
    Board board(MakeSetting(2, 1));
    board.Place({"8k2 ."});
    GameUnitView& view = board.views.GetGameUnitView({0, 0});
    // Three pictures cover the stages 0 to 2, used directly as indexes; the unit starts at stage
    // 2.
    view.cleanableSprites = {Picture(), Picture(), Picture()};
    Engine::Testing::LogCapture log;

    view.UpdateCleanableView(2);
    EXPECT_EQ(view.View()->sprite, view.cleanableSprites[2]);
    EXPECT_EQ(board.stage->Played(Audio::Sound::CleanBuilding), 0) << "the same stage: no effect";
    view.UpdateCleanableView(1);
    EXPECT_EQ(view.View()->sprite, view.cleanableSprites[1]);
    EXPECT_EQ(view.Data().StageClean, 1);
    EXPECT_EQ(board.stage->Played(Audio::Sound::CleanBuilding), 1);

    // A stage the template has no picture for keeps the picture shown instead of reading past the list.
    view.UpdateCleanableView(7);
    // The effect still plays for stage 7, because the stage changed, even though no picture could
    // be set. That makes two sounds before the removal adds the third.
    EXPECT_EQ(view.View()->sprite, view.cleanableSprites[1]);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No cleanable picture for stage 7"));

    board.map->Remove({0, 0}, true);
    BoardStage::Frame();
    EXPECT_EQ(board.stage->Played(Audio::Sound::CleanBuilding), 3) << "the stage 7 drop, then leaving the board";
}

// The switch hides or shows the text object of a view already on the board, without placing the
// unit again.
TEST(GameUnitView, TheNumberFollowsTheSwitchAndTheTapIsReported) {
    Board board(MakeSetting(2, 1));
    board.Place({"16 -1"});
    GameUnitView& view = board.views.GetGameUnitView({0, 0});
    EXPECT_EQ(view.valueText->text, "16");
    EXPECT_TRUE(view.valueText->gameObject().activeSelf());
    board.stage->settings.SetShowNumberEnable(false);
    EXPECT_FALSE(view.valueText->gameObject().activeSelf());
    board.stage->settings.SetShowNumberEnable(true);
    EXPECT_TRUE(view.valueText->gameObject().activeSelf());

    GameUnitView& special = board.views.GetGameUnitView({1, 0});
    EXPECT_EQ(special.valueText->text, "") << "units of 0 and below carry no number";

    GameUnitView* tapped = nullptr;
    // The event passes on the view that was tapped, so a listener needs no lookup to know which
    // unit it was.
    const auto onClick = view.OnClick.Subscribe([&](GameUnitView& v) { tapped = &v; });
    Engine::Testing::LogCapture log;
    view.OnPointerUp({});
    EXPECT_EQ(tapped, &view);
    EXPECT_TRUE(log.Contains("click"));
}

}  // namespace
}  // namespace Core::Game
