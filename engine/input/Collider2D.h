#pragma once

#include "engine/core/Vector.h"
#include "engine/render/InstanceList.h"
#include "engine/scene/Component.h"

namespace Engine {

// A shape on a world object that the pointer can hit (a unit on the board). Pointer events go to the handler
// interfaces (PointerEvents.h) of the components on the collider's object.
class Collider2D : public Component, public Listed<Collider2D> {
public:
    Vector2 offset;
    // Whether a world point lies inside the shape (scale and rotation of the object included).
    virtual bool OverlapPoint(Vector2 world) const = 0;

protected:
    Vector2 ToLocal(Vector2 world) const;
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};
    bool OverlapPoint(Vector2 world) const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(Vector2 world) const override;
};

}  // namespace Engine
