/*
 * Runs the life of one scene, from wiring its services to waking its objects and finally taking
 * both down. Start works in a fixed order: bindings, injection, container objects, then hooks, so
 * hooks find their dependencies in place. Until Start sets _running, added roots are stored but
 * not live. End reverses this and can happen only once, whether called directly or by the
 * destructor.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, std::shared_ptr<DiContainer> projectContainer)
    : _name(std::move(name)), _container(std::make_shared<DiContainer>(std::move(projectContainer))) {}

Scene::~Scene() {
    End();
}

GameObject& Scene::CreateObject(std::string name) {
    return AddRoot(std::make_unique<GameObject>(std::move(name)));
}

// The scene pointer is set over the whole tree and the root is listed before the refresh, so hooks
// can already find the object through its scene.
GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    if (!object) throw std::invalid_argument("AddRoot was given no object");
    if (object->_parent || object->_scene) throw std::invalid_argument("'" + object->name() + "' already has an owner");
    GameObject& added = *object;
    added.SetSceneTree(this);
    _roots.push_back(std::move(object));
    added.RefreshTree();
    return added;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

namespace {
// Checks the object before its children, so with equal names the shallower one on a branch wins.
GameObject* FindIn(GameObject& object, std::string_view name) {
    if (object.name() == name) return &object;
    for (int i = 0; i < object.transform().childCount(); ++i)
        if (GameObject* found = FindIn(object.transform().GetChild(i).gameObject(), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& root : _roots)
        if (GameObject* found = FindIn(*root, name)) return found;
    return nullptr;
}

void Scene::Start() {
    // An ended scene cannot be started again, and a second Start does nothing.
    if (_running || _ended) return;
    _container->BindInstance(*this);
    for (const auto& installer : _installers) installer->Install(*_container);
    for (GameObject* root : GetRootGameObjects()) root->InjectTree(*_container);
    _container->CreateRoots();
    _running = true;
    // Takes a new list of roots, so those created since the injection loop are refreshed as well.
    for (GameObject* root : GetRootGameObjects()) root->RefreshTree();
    _container->Initialize();
}

void Scene::End() {
    if (_ended) return;
    // Set before the work, so a nested End, or the one from the destructor, returns at once.
    _ended = true;
    _lifetime.Cancel();
    _container->Dispose();
    // Cleared before the hooks run, so an object created by an OnDestroy is not live and does not
    // wake.
    _running = false;
    // By index: an OnDestroy may still create a root, which ends with the rest.
    for (std::size_t i = 0; i < _roots.size(); ++i) _roots[i]->TearDown();
    _roots.clear();
    // Only now, with no object left to refer to them, do the services go.
    _container->ReleaseObjects();
    _installers.clear();
}

}  // namespace Engine
