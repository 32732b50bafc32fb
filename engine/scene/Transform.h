#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// Position, rotation about z (degrees) and scale of a GameObject relative to its parent. The children list is the
// object's owned children, in sibling order (the order UI draws in).
class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 value) { _localPosition = value; }
    float localRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 value) { _localScale = value; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the hierarchy (rotation is not folded in).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    Transform& root();
    // Moves the object under `parent` (nullptr: a root of its scene). With worldPositionStays the world position,
    // rotation and scale are kept, otherwise the local values are. A parent inside the object's own subtree is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    int childCount() const;
    Transform& GetChild(int index) const;
    // A descendant by name, "a/b" for a path of direct children; nullptr when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;

    Vector3 _localPosition;
    float _localRotation = 0.0f;
    Vector3 _localScale = Vector3::One();
};

}  // namespace Engine
