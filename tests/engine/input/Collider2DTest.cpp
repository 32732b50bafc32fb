/*
 * Checks that point tests against box and circle colliders work in world space, following the
 * object's position, scale and rotation. Both shapes sit on one object, so each point is tried
 * against the two at once.
 */
#include "engine/input/Collider2D.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "support/TouchScene.h"

using namespace Engine;

namespace {

TEST(Collider2D, PointsInsideFollowTheObjectsPlaceScaleAndTurn) {
    TestSupport::TouchScene scene;
    GameObject& object = scene.Create("Unit");
    object.transform().SetPosition({2, 1, 0});
    object.transform().SetLocalScale({2, 1, 1});
    auto& box = object.AddComponent<BoxCollider2D>();  // 1x1, so 2 wide and 1 high in the world
    auto& circle = object.AddComponent<CircleCollider2D>();
    circle.offset = {0, 2};  // centred 2 local units up: world (2, 3)

    // The box spans x 1 to 3 and y 0.5 to 1.5. For the circle, (2.9, 3) is in and (2, 3.6) is out,
    // so it is stretched with the object.
    const struct {
        Vector2 point;
        bool inBox;
        bool inCircle;
    } cases[] = {
        {{2, 1}, true, false}, {{2.95f, 1.45f}, true, false}, {{3.1f, 1}, false, false}, {{2, 1.6f}, false, false},
        {{2, 3}, false, true}, {{2.9f, 3}, false, true},      {{2, 3.6f}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(box.OverlapPoint(c.point), c.inBox);
        EXPECT_EQ(circle.OverlapPoint(c.point), c.inCircle);
    }
    // After the turn the box spans x 1.5 to 2.5 and y 0 to 2.
    object.transform().SetLocalRotation(90.0f);  // the long side now runs up the screen
    EXPECT_TRUE(box.OverlapPoint({2, 1.9f}));
    EXPECT_FALSE(box.OverlapPoint({2.9f, 1}));
}

}  // namespace
