/*
 * Keeps a tree of scene objects in which each object owns its components, its Transform and its
 * children, and carries changes down that tree. Adding, moving or activating an object first
 * updates the links and flags, then RefreshTree lets the components react, so hooks run against a
 * finished structure. Destruction goes the other way round: Destroy only marks and queues, and
 * TearDown later runs the hooks in separate passes before anything is reported dead.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// Copies the raw pointers, so a loop that runs hooks is not upset when a hook grows or shrinks the
// owning vector. The pointers own nothing and stay good only while the objects live.
template <typename T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> raw;
    raw.reserve(owned.size());
    for (const auto& item : owned) raw.push_back(item.get());
    return raw;
}

}  // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(std::make_unique<Transform>()) {
    _transform->_gameObject = this;
}

// Children go first, then components, and the Transform last, so a component's destructor can
// still reach the Transform of its object.
GameObject::~GameObject() {
    _children.clear();
    _components.clear();
    _transform.reset();
}

// With a parent no active scene is needed, so this also works inside a detached tree. Without one,
// a missing active scene throws.
GameObject& GameObject::Create(std::string name, Transform* parent) {
    if (parent) return parent->gameObject().CreateChild(std::move(name));
    Scene* scene = SceneManager::Instance().GetActiveScene();
    if (!scene) throw std::logic_error("no active scene to create '" + name + "' in");
    return scene->CreateObject(std::move(name));
}

GameObject& GameObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<GameObject>(std::move(name)));
}

// Accepts only a tree that has neither parent nor scene, otherwise two owners would hold it. The
// refresh comes after adoption, so a hook already finds the object among its siblings.
GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    if (!child) throw std::invalid_argument("AddChild was given no object");
    if (child->_parent || child->_scene) throw std::invalid_argument("'" + child->name() + "' already has an owner");
    GameObject& added = *child;
    AdoptChild(std::move(child));
    added.RefreshTree();
    return added;
}

// Links the child without running hooks. The caller must call RefreshTree afterwards;
// Transform::SetParent uses the gap to restore world values first.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    child->SetSceneTree(_scene);
    // A child that joins an object waiting for destruction goes down with it, so its subtree must
    // carry the mark too.
    if (_destroyPending) child->MarkDestroyPending();
    _children.push_back(std::move(child));
}

// Marks the whole subtree but queues only its top. A later Destroy on a descendant therefore
// returns early instead of queueing it a second time.
void GameObject::Destroy(GameObject* object) {
    if (!object || object->_destroyPending || !object->IsAliveFlag()) return;
    object->MarkDestroyPending();
    DestroyQueue::Instance().Enqueue(*object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->_destroyPending || component->_tornDown) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("a Transform cannot be destroyed on its own; destroy '" + component->gameObject().name() + "'");
        return;
    }
    component->_destroyPending = true;
    DestroyQueue::Instance().Enqueue(*component);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

// RefreshTree is needed because the flag also decides activeInHierarchy for all descendants. Under
// an inactive parent, setting true changes the flag but the object stays inactive in the
// hierarchy.
void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshTree();
}

// False while a scene is still being built, because Scene::Start sets the running flag only after
// injection.
bool GameObject::IsLive() const {
    return _scene && _scene->IsRunning() && IsAliveFlag();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    raw->_destroyPending = _destroyPending;
    _components.push_back(std::move(component));
    // Last, so that a hook run from here already has its object and can be found through
    // GetComponent.
    raw->RefreshState();
}

// Only the local values need copying, since parent and children are linked through the GameObject.
// The old Transform is freed on return, so references taken earlier from transform() must not be
// used after the swap.
void GameObject::SwapTransform(std::unique_ptr<Transform> replacement) {
    replacement->_gameObject = this;
    replacement->_localPosition = _transform->_localPosition;
    replacement->_localRotation = _transform->_localRotation;
    replacement->_localScale = _transform->_localScale;
    std::unique_ptr<Transform> old = std::exchange(_transform, std::move(replacement));
    old->MarkTornDown();
}

void GameObject::RefreshTree() {
    // Snapshots: a hook may add components or children (they wake on their own) or move a child elsewhere.
    for (Component* c : Snapshot(_components)) c->RefreshState();
    for (GameObject* child : Snapshot(_children)) child->RefreshTree();
}

void GameObject::SetSceneTree(Scene* scene) {
    _scene = scene;
    for (const auto& child : _children) child->SetSceneTree(scene);
}

std::vector<std::unique_ptr<GameObject>>* GameObject::Siblings() const {
    if (_parent) return &_parent->_children;
    return _scene ? &_scene->_roots : nullptr;
}

// Moves the object out of its list and hands ownership to the caller. _scene keeps its old value,
// so the next owner has to set it through SetSceneTree.
std::unique_ptr<GameObject> GameObject::ReleaseFromOwner() {
    auto* list = Siblings();
    if (!list) throw std::logic_error("'" + _name + "' is a detached root: give it to a scene or a parent first");
    const auto it = std::find_if(list->begin(), list->end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    _parent = nullptr;
    return owned;
}

void GameObject::MarkDestroyPending() {
    _destroyPending = true;
    for (const auto& c : _components) c->_destroyPending = true;
    for (const auto& child : _children) child->MarkDestroyPending();
}

void GameObject::EraseComponent(Component* component) {
    std::erase_if(_components, [component](const auto& c) { return c.get() == component; });
}

void GameObject::InjectTree(DiContainer& container) {
    for (Component* c : Snapshot(_components)) {
        if (c->_injected) continue;
        // Set before the call, so an InjectTree that reaches this component again from within
        // Inject skips it.
        c->_injected = true;
        c->Inject(container);
    }
    for (GameObject* child : Snapshot(_children)) child->InjectTree(container);
}

// Each pass covers the whole subtree before the next begins. For a parent P with child C the order
// is disable P, disable C, destroy P, destroy C, and only then are the parts marked, so no
// OnDestroy meets an object already marked by this pass.
void GameObject::TearDown() {
    TearDownDisable();
    TearDownDestroy();
    TearDownMark();
}

void GameObject::TearDownDisable() {
    for (Component* c : Snapshot(_components)) c->RunDisableForTeardown();
    for (GameObject* child : Snapshot(_children)) child->TearDownDisable();
}

void GameObject::TearDownDestroy() {
    for (Component* c : Snapshot(_components)) c->RunDestroyForTeardown();
    for (GameObject* child : Snapshot(_children)) child->TearDownDestroy();
}

void GameObject::TearDownMark() {
    _transform->MarkTornDown();
    for (const auto& c : _components) c->MarkTornDown();
    for (const auto& child : _children) child->TearDownMark();
    MarkDead();
}

}  // namespace Engine
