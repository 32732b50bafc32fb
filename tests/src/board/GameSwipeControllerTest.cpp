#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/board/GameSwipeController.h"
#include "tests/src/board/InputSceneFixture.h"

namespace Core::Game {
namespace {

using Engine::Vector2;
using D = GameSwipeDirection;

// Real touches on a 1080 x 1920 screen: the active area is 108 < x < 972 and 192 < y < 1728.
class GameSwipeControllerTest : public ::testing::Test {
protected:
    GameSwipeControllerTest() {
        swipes.EnableSwipe = true;
        listening = swipes.OnSwipe.Subscribe([this](GameSwipeDirection d) { seen.push_back(d); });
    }

    // The finger goes down and then passes each point, one frame per point, without resting.
    void Press(Vector2 at, const std::vector<Vector2>& path = {}) {
        finger().Down(at);
        finger().Frame();
        for (const Vector2& point : path) {
            finger().MoveTo(point);
            finger().Frame();
        }
    }
    void Move(Vector2 to) {
        finger().MoveTo(to);
        finger().Frame();
    }
    // Lifts the finger and lets a frame without touches go by.
    void Release(Vector2 at) {
        finger().Up(at);
        finger().Frame();
        finger().Frame();
    }
    TestSupport::TouchInjector& finger() { return *scene.finger; }

    static constexpr Vector2 Centre{540, 960};
    Testing::InputScene scene;
    GameSwipeController& swipes = scene.Get<GameSwipeController>();
    std::vector<GameSwipeDirection> seen;
    Engine::ScopedSubscription listening;
};

TEST_F(GameSwipeControllerTest, ATouchThatBeginsInTheOuterBandNeverSwipes) {
    const struct {
        Vector2 start;
        bool swipes;
    } cases[] = {
        {{108, 960}, false}, {{972, 960}, false},   {{540, 192}, false}, {{540, 1728}, false},
        {{20, 960}, false},  {{1000, 1900}, false}, {{109, 960}, true},  {{540, 1727}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start.x) + ", " + std::to_string(c.start.y));
        seen.clear();
        // Far into the middle, with rests, so a blocked touch has every chance to start a stroke.
        const Vector2 step = (Centre - c.start) / 4.0f;
        Press(c.start, {c.start + step * 0.5f, c.start + step});
        finger().Frame();
        Move(c.start + step * 3.0f);
        Move(Centre);
        Release(Centre);
        EXPECT_EQ(seen.empty(), !c.swipes);
    }
}

TEST_F(GameSwipeControllerTest, EachQuadrantIsOneBoardDirectionAndAnAxisGivesBothNeighbours) {
    const struct {
        Vector2 d;
        std::vector<GameSwipeDirection> expected;
    } cases[] = {
        {{-30, 30}, {D::Up}},
        {{30, 30}, {D::Right}},
        {{-30, -30}, {D::Left}},
        {{30, -30}, {D::Down}},
        {{-5, 40}, {D::Up}},
        {{40, -5}, {D::Down}},
        {{0, 40}, {D::Up, D::Right}},
        {{40, 0}, {D::Right, D::Down}},
        {{0, -40}, {D::Left, D::Down}},
        {{-40, 0}, {D::Up, D::Left}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.d.x) + ", " + std::to_string(c.d.y));
        seen.clear();
        // The stroke starts at the first moving frame, not where the finger went down.
        const Vector2 start = Centre + Vector2{-7, 11};
        Press(Centre, {start, start + c.d});
        Release(start + c.d);
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(GameSwipeControllerTest, AStrokeSwipesOnceWhenItReachesTwentyPixels) {
    const Vector2 start = Centre + Vector2{0, 3};
    Press(Centre, {start, start + Vector2{-19, 0}});
    EXPECT_TRUE(seen.empty()) << "19 pixels are not a swipe";
    Move(start + Vector2{-12, -16});
    EXPECT_EQ(seen, std::vector{D::Left}) << "20 pixels are";
    Move(start + Vector2{-200, -100});
    Move(start + Vector2{300, 300});
    Release(start + Vector2{300, 300});
    EXPECT_EQ(seen, std::vector{D::Left}) << "the rest of a stroke adds nothing";
}

TEST_F(GameSwipeControllerTest, AFrameAtRestEndsTheStrokeAndTheNextMoveStartsAnother) {
    Press(Centre, {Centre + Vector2{5, 5}, Centre + Vector2{35, 35}});
    finger().Frame();  // resting
    Move(Centre + Vector2{30, 40});
    Move(Centre + Vector2{0, 70});
    EXPECT_EQ(seen, (std::vector{D::Right, D::Up}));
    Release(Centre + Vector2{0, 70});
}

TEST_F(GameSwipeControllerTest, SwitchedOffItReadsNothingAndLaterGoesOnFromTheKeptState) {
    swipes.EnableSwipe = false;
    Press(Centre, {Centre + Vector2{5, 5}, Centre + Vector2{60, 60}});
    Release(Centre + Vector2{60, 60});
    EXPECT_TRUE(seen.empty());

    // A touch blocked in the band, then one whose beginning is missed: it is judged as the blocked one was.
    swipes.EnableSwipe = true;
    Press({40, 960}, {{300, 960}});
    Release({300, 960});
    swipes.EnableSwipe = false;
    Press(Centre);
    swipes.EnableSwipe = true;
    Move(Centre + Vector2{10, 10});
    Move(Centre + Vector2{60, 60});
    Release(Centre + Vector2{60, 60});
    EXPECT_TRUE(seen.empty());

    Press(Centre, {Centre + Vector2{10, 10}, Centre + Vector2{60, 60}});
    Release(Centre + Vector2{60, 60});
    EXPECT_EQ(seen, std::vector{D::Right}) << "the next touch that begins inside is seen again";
}

}  // namespace
}  // namespace Core::Game
