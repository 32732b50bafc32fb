/*
 * Checks a unit's view on a small board: slides, clean stages, the number switch, taps and drawing
 * order. A test fills a Board from text rows, takes the view of a cell and calls it directly,
 * while BoardStage::Frame moves time on. Results are read from what the view leaves behind: its
 * transform, sprite and data, the sounds counted by the stage and the captured log. The last test
 * loads real unit pictures, because it looks at single pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "src/board/BalloonView.h"
#include "src/frame/Art.h"
#include "support/LogCapture.h"
#include "tests/src/board/BoardFixture.h"

namespace Core::Game {
namespace {

using Testing::Board;
using Testing::BoardStage;
using Testing::MakeSetting;

// Makes a new texture on each call, so comparing sprite pointers tells the stages' pictures apart.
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
    // Ten units at 1/3 unit a frame need about 30 frames, so this slide is still on its way when
    // the next Move replaces it one frame later.
    view.Move({10, 0}, [&](GameUnitView&) { ++dropped; });
    EXPECT_TRUE(view.IsMoving());
    BoardStage::Frame();
    view.Move({-1, 0.5f}, [&](GameUnitView&) { ++arrivals; });
    // 20 units a second: 1/3 unit a frame; the first step ran inside the call, so about 1.1 units take 4 frames.
    int frames = 0;
    // The limit of 100 frames turns a slide that never ends into a failed check below instead of a
    // hanging test.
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
    // The 8 starts at clean stage 2, which is why the first update to stage 2 below makes no
    // sound.
    board.Place({"8k2 ."});
    GameUnitView& view = board.views.GetGameUnitView({0, 0});
    // Three pictures cover the stages 0 to 2; stage 7 further down has none.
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
    EXPECT_EQ(view.View()->sprite, view.cleanableSprites[1]);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No cleanable picture for stage 7"));

    // Removing the unit adds one more effect: 1 for stage 2 to 1, 1 for stage 7 despite its lack
    // of a picture, 1 for leaving.
    board.map->Remove({0, 0}, true);
    BoardStage::Frame();
    EXPECT_EQ(board.stage->Played(Audio::Sound::CleanBuilding), 3) << "the stage 7 drop, then leaving the board";
}

TEST(GameUnitView, TheNumberFollowsTheSwitchAndTheTapIsReported) {
    Board board(MakeSetting(2, 1));
    board.Place({"16 -1"});
    GameUnitView& view = board.views.GetGameUnitView({0, 0});
    EXPECT_EQ(view.valueText->text, "16");
    EXPECT_TRUE(view.valueText->gameObject().activeSelf());
    // No frame runs between the switch and the check, so the text has to follow the setting inside
    // this call.
    board.stage->settings.SetShowNumberEnable(false);
    EXPECT_FALSE(view.valueText->gameObject().activeSelf());
    board.stage->settings.SetShowNumberEnable(true);
    EXPECT_TRUE(view.valueText->gameObject().activeSelf());

    GameUnitView& special = board.views.GetGameUnitView({1, 0});
    EXPECT_EQ(special.valueText->text, "") << "units of 0 and below carry no number";

    GameUnitView* tapped = nullptr;
    const auto onClick = view.OnClick.Subscribe([&](GameUnitView& v) { tapped = &v; });
    Engine::Testing::LogCapture log;
    view.OnPointerUp({});
    EXPECT_EQ(tapped, &view);
    EXPECT_TRUE(log.Contains("click"));
}

// Whether the unit's picture is drawn at a world point.
bool Drawn(const GameUnitView& unit, Engine::Vector2 world) {
    const Engine::SpriteRenderer& picture = *unit.View();
    const Engine::Sprite& sprite = *picture.sprite;
    const Engine::Vector3 at = picture.transform().position();
    // The offset from the picture's centre becomes pixels counted from its left edge: at 100
    // pixels to a unit and a width of 256, a point 0.5 to the right gives 50 + 128 = 178.
    const auto x = static_cast<int>((world.x - at.x) * sprite.PixelsPerUnit() + sprite.Rect().width * 0.5f);
    // Rows count downward while world y grows upward, hence the subtraction.
    const auto y = static_cast<int>(sprite.Rect().height * 0.5f - (world.y - at.y) * sprite.PixelsPerUnit());
    if (x < 0 || y < 0 || x >= sprite.Rect().width || y >= sprite.Rect().height) return false;
    // Adding the rect's corner finds the pixel inside a larger texture. Faint edge pixels, with
    // alpha of 128 or less, do not count as drawn.
    return sprite.GetTexture().At(sprite.Rect().x + x, sprite.Rect().y + y).a > 128;
}

// A low house and a tall tower with balloons behind the buildings in front of them.
TEST(GameUnitView, NumbersStandOverEveryBuildingAndBalloonsOnTheirOwnRoof) {
    // The default collection's pictures, footprint on the cell.
    Board board(MakeSetting(3, 3), [](int score) {
        return GameUnitViewFactory::UnitLook{Art::Load("sprites/units/Default/" + std::to_string(score) + ".png"),
                                             0.5f};
    });
    // The first string is the back row, y = 2: the two units with balloons stand there, with 512
    // and 8192 in front of them at y = 1.
    board.Place({"2b 2048b .", "512 8192 .", "4096 64 ."});
    for (int frame = 0; frame < 40; ++frame) BoardStage::Frame();  // past the pop of a new unit
    const std::vector<GameUnitView*> views = board.views.UnitViews();
    ASSERT_EQ(views.size(), 6u);
    // Each number is compared with all six buildings, its own included. Sorting orders can only be
    // compared within one layer, so the layer names have to match first.
    for (GameUnitView* numbered : views) {
        const auto* canvas = numbered->valueText->gameObject().GetComponentInParent<Engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        for (GameUnitView* building : views) {
            EXPECT_EQ(canvas->sortingLayerName, building->View()->sortingLayerName);
            EXPECT_GT(canvas->sortingOrder, building->View()->sortingOrder)
                << numbered->valueText->text << " under the building of " << building->valueText->text;
        }
    }

    for (const Cell cell : {Cell{0, 2}, Cell{1, 2}}) {
        const GameUnitView& unit = board.views.GetGameUnitView(cell);
        SCOPED_TRACE(unit.valueText->text);
        ASSERT_GE(unit.View()->sprite->Rect().width, 128) << "needs the generated pictures";
        ASSERT_EQ(unit.balloons.size(), 3u);
        const BalloonView& middle = *unit.balloons[1];
        const auto& balloon = *middle.spriteRenderer;
        // The string hangs from the picture's bottom middle.
        const Engine::Vector2 stringEnd{balloon.BoundsCenter().x,
                                        balloon.BoundsCenter().y - balloon.BoundsSize().y * 0.5f};
        // The two probes hold the roof's edge to a narrow band: solid picture 0.08 below the
        // string's end, nothing 0.12 above it.
        EXPECT_TRUE(Drawn(unit, stringEnd + Engine::Vector2{0.0f, -0.08f})) << "the string ends on the building";
        EXPECT_FALSE(Drawn(unit, stringEnd + Engine::Vector2{0.0f, 0.12f})) << "the balloon floats over the roof";
    }
}

}  // namespace
}  // namespace Core::Game
