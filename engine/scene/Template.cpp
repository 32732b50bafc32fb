/*
 * Turns a template into live objects in two stages: a detached tree is built and injected, then
 * handed to a parent or a scene, where it wakes. The target scene is worked out before the builder
 * runs, so a bad target throws without building anything. Prototype uses the same Build but keeps
 * its result detached and without injection.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// A parent decides the scene even when another scene is active. A parent without a scene is
// refused, because there is no scene container to inject from.
Scene& TargetScene(Transform* parent, const Template& original) {
    if (parent && parent->gameObject().scene()) return *parent->gameObject().scene();
    if (parent) throw std::logic_error("cannot instantiate '" + original.name() + "' under a detached object");
    Scene* active = SceneManager::Instance().GetActiveScene();
    if (!active) throw std::logic_error("cannot instantiate '" + original.name() + "': no scene is active");
    return *active;
}

}  // namespace

Template::Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}
// Defined here, where GameObject is a complete type, because the unique_ptr to the prototype must
// be able to delete it.
Template::~Template() = default;
Template::Template(Template&&) noexcept = default;
Template& Template::operator=(Template&&) noexcept = default;

std::unique_ptr<GameObject> Template::Build(const std::string& objectName, DiContainer* container) const {
    auto root = std::make_unique<GameObject>(objectName);
    if (_build) _build(*root);
    // After the builder, so the components it added are injected, and before the tree joins a
    // scene, so Awake can use what was injected.
    if (container) root->InjectTree(*container);
    return root;
}

// Built on first use and then kept, so the returned reference holds as long as the template is
// neither moved, assigned nor destroyed.
const GameObject& Template::Prototype() const {
    if (!_prototype) _prototype = Build(_name);
    return *_prototype;
}

GameObject& Instantiate(const Template& original, Transform* parent, DiContainer& container) {
    Scene& scene = TargetScene(parent, original);
    std::unique_ptr<GameObject> root = original.Build(original.name() + "(Clone)", &container);
    if (parent) return parent->gameObject().AddChild(std::move(root));
    return scene.AddRoot(std::move(root));
}

GameObject& Instantiate(const Template& original, Transform* parent) {
    return Instantiate(original, parent, TargetScene(parent, original).Container());
}

GameObject& Instantiate(const Template& original, Vector3 position, float rotation, Transform* parent) {
    Scene& scene = TargetScene(parent, original);
    std::unique_ptr<GameObject> root = original.Build(original.name() + "(Clone)", &scene.Container());
    // Placed before it joins, so its Awake already sees where it stands.
    Transform& placed = root->transform();
    // Position and rotation arrive in world terms and are stored relative to the parent. A world
    // rotation of 90 under a parent turned by 30 becomes a local 60; without a parent both are
    // stored unchanged.
    placed.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    placed.SetLocalRotation(rotation - (parent ? parent->rotation() : 0.0f));
    if (parent) return parent->gameObject().AddChild(std::move(root));
    return scene.AddRoot(std::move(root));
}

}  // namespace Engine
