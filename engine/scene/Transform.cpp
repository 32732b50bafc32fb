/*
 * Converts between local and world space by walking up the parents, and edits the object tree on
 * behalf of GameObject. No world value is cached: each is computed from the local fields on
 * request, so moving a parent needs no update of its children. Parent and sibling order live in
 * the GameObject lists, which SetParent and SetSiblingIndex rearrange.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// Turns x and y about the z axis and leaves z alone: (1, 0) by 90 degrees gives (0, 1), apart from
// rounding.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale has no inverse; the point collapses onto the axis instead of becoming infinite.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 Divide(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
Vector3 Multiply(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject()._parent;
    return p ? &p->transform() : nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

// Scales, rotates, then shifts, and repeats this in each parent. With scale 2, rotation 90 and
// position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = _localPosition + Rotate(Multiply(_localScale, local), _localRotation);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the root downwards, so the parent's inverse comes first, then shift,
// rotation and scale in reverse. An axis with zero scale yields 0, so a round trip loses that
// coordinate.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    return Divide(Rotate(inParent - _localPosition, -_localRotation), _localScale);
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    // The local position is already in the parent's space, so this object's own rotation and scale
    // play no part.
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    _localPosition = p ? p->InverseTransformPoint(world) : world;
}

// Angles are summed without wrapping: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
    const Transform* p = parent();
    return _localRotation + (p ? p->rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    _localRotation = worldDegrees - (p ? p->rotation() : 0.0f);
}

// Multiplies the scales axis by axis and ignores rotation, so under a rotated parent with uneven
// scale it only approximates the real shape.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Multiply(_localScale, p->lossyScale()) : _localScale;
}

// Counts the transform itself as its own child, which is how SetParent also refuses to put an
// object under itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

// All checks come before the object is released, so a refused move leaves the tree as it was.
// Giving the current parent returns early and changes nothing.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(*this))
        throw std::invalid_argument("cannot put '" + self.name() + "' under '" + newParent->gameObject().name() +
                                    "', which is inside it");
    Scene* scene = newParent ? newParent->gameObject()._scene : self._scene;
    if (!newParent && !scene) throw std::logic_error("'" + self.name() + "' has no scene to become a root of");

    // Read while the old parent is still linked, because these values are computed through it.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned = self.ReleaseFromOwner();
    if (newParent) {
        newParent->gameObject().AdoptChild(std::move(owned));
    } else {
        self._parent = nullptr;
        self.SetSceneTree(scene);
        scene->_roots.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent of scale 2 is stored as 3.
        _localScale = newParent ? Divide(worldScale, newParent->lossyScale()) : worldScale;
    }
    // Runs last, so hooks see the final place. It is needed even within one scene, as the new
    // parent may be active where the old one was not.
    self.RefreshTree();
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()._children.size());
}

Transform& Transform::GetChild(int index) const {
    const auto& children = gameObject()._children;
    if (index < 0 || index >= static_cast<int>(children.size()))
        throw std::out_of_range("child " + std::to_string(index) + " of '" + gameObject().name() + "' does not exist");
    return children[static_cast<std::size_t>(index)]->transform();
}

// Follows one name per level, so "a/b" looks for child a and then its child b. The first match at
// each level is final: if two children are named a, only the first is searched for b.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current) {
        const std::size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject()._children)
            if (child->name() == head) {
                next = &child->transform();
                break;
            }
        if (!next || slash == std::string_view::npos) return const_cast<Transform*>(next);
        current = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject& self = gameObject();
    const auto* list = self.Siblings();
    // A detached root has no list and reports 0.
    if (!list) return 0;
    const auto it = std::find_if(list->begin(), list->end(), [&](const auto& o) { return o.get() == &self; });
    return static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto* list = gameObject().Siblings();
    if (!list || list->empty()) return;
    const auto from = static_cast<std::size_t>(GetSiblingIndex());
    // Clamping needs a list that is not empty, which the check above ensures.
    const auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list->size()) - 1));
    if (from == to) return;
    auto moving = std::move((*list)[from]);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts positions after the removal. Moving A from 0 to 2 in A, B, C, D first
    // leaves B, C, D and then gives B, C, A, D.
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
}

void Transform::SetAsLastSibling() {
    // The huge index is clamped to the last place.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace Engine
