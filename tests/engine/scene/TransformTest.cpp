/*
 * Checks the arithmetic and the tree rules of Transform. Local position, rotation and scale are
 * combined along the parents into world values, and setting a world position goes the opposite
 * way. Other tests move objects between parents with either world or local values kept, refuse
 * cycles, and reorder siblings. The re-parenting test needs a booted scene for its objects; the
 * others use trees on the stack.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "support/TestHost.h"

using namespace Engine;

namespace {

// Compares with a small tolerance, since turning by sine and cosine leaves rounding errors where
// the expected value is a plain 0 or 1.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct WorldCase {
    const char* name;
    Vector3 parentPosition;
    // In degrees, counter-clockwise: 90 takes (1, 0) to (0, 1).
    float parentRotation;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 expectedWorld;
};

TEST(Transform, WorldPositionComposesParentPositionRotationAndScale) {
    // Scale is applied first, then rotation, then translation. In "all three", (1, 0) is doubled
    // to (2, 0), turned by 180 to (-2, 0) and moved by (1, 1) to (-1, 1).
    const WorldCase cases[] = {
        {"translation", {10, 5, 0}, 0, {1, 1, 1}, {1, 2, 0}, {11, 7, 0}},
        {"scale", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
        {"quarter turn", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {"all three", {1, 1, 0}, 180, {2, 2, 1}, {1, 0, 0}, {-1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject parent("Parent");
        GameObject& child = parent.CreateChild("Child");
        parent.transform().SetLocalPosition(c.parentPosition);
        parent.transform().SetLocalRotation(c.parentRotation);
        parent.transform().SetLocalScale(c.parentScale);
        child.transform().SetLocalPosition(c.childLocal);
        ExpectNear(child.transform().position(), c.expectedWorld);

        // In the "scale" case, for example, the local position has to become (1.5, -1.333) to land
        // on this point.
        child.transform().SetPosition({3, -4, 0});  // and back through the inverse
        ExpectNear(child.transform().position(), {3, -4, 0});
    }
}

TEST(Transform, SetParentKeepsWorldOrLocalValuesAsAsked) {
    Testing::TestHost host;
    host.RegisterScene("Test", [](Scene&) {});
    host.Boot("Test");
    Scene& scene = host.ActiveScene();
    GameObject& holder = scene.CreateObject("Holder");
    // Position, scale and rotation all differ from the defaults, so keeping world values really
    // has to change the local ones.
    holder.transform().SetLocalPosition({10, 0, 0});
    holder.transform().SetLocalScale({2, 2, 1});
    holder.transform().SetLocalRotation(30);

    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "world position stays" : "local values stay");
        GameObject& item = scene.CreateObject("Item");
        item.transform().SetLocalPosition({1, 2, 0});
        item.transform().SetLocalRotation(45);
        item.transform().SetParent(&holder.transform(), stays);
        EXPECT_EQ(item.transform().parent(), &holder.transform());
        // To stay put under this holder the item needs a local rotation of 15, as 30 + 15 = 45,
        // and a local scale of 0.5 in x and y against the holder's 2.
        if (stays) {
            ExpectNear(item.transform().position(), {1, 2, 0});
            EXPECT_NEAR(item.transform().rotation(), 45, 1e-4f);
            ExpectNear(item.transform().lossyScale(), {1, 1, 1});
        } else {
            ExpectNear(item.transform().localPosition(), {1, 2, 0});
            // The local 45 is kept and now adds to the holder's 30.
            EXPECT_NEAR(item.transform().rotation(), 75, 1e-4f);
        }
        // A null parent makes the item a root again; it stays in its scene.
        item.transform().SetParent(nullptr, true);
        EXPECT_EQ(item.transform().parent(), nullptr);
        EXPECT_EQ(item.scene(), &scene);
    }
    EXPECT_EQ(holder.transform().childCount(), 0);
}

TEST(Transform, RefusesAParentInsideItsOwnSubtree) {
    GameObject root("Root");
    GameObject& child = root.CreateChild("Child");
    GameObject& grandchild = child.CreateChild("Grandchild");
    // Accepting this would close a loop, child under grandchild under child, with no way up to the
    // root.
    EXPECT_THROW(child.transform().SetParent(&grandchild.transform()), std::invalid_argument);
    EXPECT_THROW(child.transform().SetParent(&child.transform()), std::invalid_argument);
    // The refused calls have left the tree as it was.
    EXPECT_EQ(grandchild.transform().parent(), &child.transform());
}

TEST(Transform, SiblingIndexReordersChildren) {
    GameObject root("Root");
    GameObject& a = root.CreateChild("A");
    GameObject& b = root.CreateChild("B");
    GameObject& c = root.CreateChild("C");
    // From A, B, C this gives C, A, B, and the next line gives C, B, A.
    c.transform().SetAsFirstSibling();
    a.transform().SetAsLastSibling();
    EXPECT_EQ(&root.transform().GetChild(0), &c.transform());
    EXPECT_EQ(&root.transform().GetChild(1), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
}

}  // namespace
