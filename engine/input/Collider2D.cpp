/*
 * Tests whether a world point lies in a box or circle by carrying it into the object's local space
 * first, so the shape maths needs no rotation or scale.
 */
#include "engine/input/Collider2D.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

Vector2 Collider2D::ToLocal(Vector2 world) const {
    // The point borrows the object's own z, since a screen hit brings no useful depth.
    return transform().InverseTransformPoint(Vector3{world.x, world.y, transform().position().z}).xy() - offset;
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Vector2 p = ToLocal(world);
    return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    const Vector2 p = ToLocal(world);
    return p.x * p.x + p.y * p.y <= radius * radius;
}

}  // namespace Engine
