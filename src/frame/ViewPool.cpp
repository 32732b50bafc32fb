/*
 * Hands out views by name and takes them back for re-use. PopView takes an idle view or has the
 * Factory make one, prepares it and lists it as open; Push moves it from the open list to the idle
 * one. Both lists hold weak references, so a view destroyed elsewhere leaves a dead entry rather
 * than a dangling pointer. A scene load triggers Dispose, which calls OnPush on the open views
 * still alive.
 */
#include "src/frame/ViewPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "src/frame/IViewTemplateHolder.h"
#include "src/frame/SceneProvider.h"

namespace Views {

const Engine::Template& ViewPool::Factory::GetTemplate(const std::string& name) const {
    const auto found = _templates.find(name);
    if (found == _templates.end()) throw std::out_of_range("You have not added View: " + name);
    return *found->second;
}

View& ViewPool::Factory::Create(const std::string& name, Engine::Vector3 position, float rotation,
                                Engine::Transform* parent) {
    const Engine::Template& original = GetTemplate(name);
    Engine::GameObject& made = Engine::Instantiate(original, parent, _container);
    made.transform().SetPosition(position);
    made.transform().SetRotation(rotation);
    View* view = made.GetComponent<View>();
    if (!view) throw std::logic_error("Template " + name + " has no View on its root");
    return *view;
}

// Templates are collected while the members are initialised, so a duplicate name throws before the
// root object is made or the event subscribed to.
ViewPool::ViewPool(const std::vector<std::shared_ptr<IViewTemplateHolder>>& holders, Engine::DiContainer& container,
                   Core::SceneProvider& sceneProvider)
    : _sceneProvider(sceneProvider), _factory(container, CollectTemplates(holders)) {
    _root = &Engine::GameObject::Create("ViewPool").transform();
    _loadSceneSubscription = _sceneProvider.LoadSceneEvent.Subscribe([this] { Dispose(); });
}

ViewPool::~ViewPool() {
    // Dead from the first step of its teardown, not only once its members are gone.
    MarkDead();
}

std::unordered_map<std::string, std::shared_ptr<Engine::Template>> ViewPool::CollectTemplates(
    const std::vector<std::shared_ptr<IViewTemplateHolder>>& holders) {
    // Null holders, lists and templates are skipped. Keys have "(Clone)" removed, so "Hint" and
    // "Hint(Clone)" collide and throw.
    std::unordered_map<std::string, std::shared_ptr<Engine::Template>> templates;
    for (const auto& holder : holders) {
        const auto* list = holder ? holder->Templates() : nullptr;
        if (!list) continue;
        for (const auto& original : *list) {
            if (!original) continue;
            const std::string name = View::StripClone(original->name());
            if (!templates.emplace(name, original).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
        }
    }
    return templates;
}

Engine::Transform* ViewPool::ParentOrRoot(Engine::Transform* parent) const {
    if (parent && !parent->IsDestroyPending()) return parent;
    return _root.Get();
}

View& ViewPool::PopView(const std::string& name, Engine::Vector3 position, float rotation, Engine::Transform* parent,
                        const std::string& additionalData) {
    if (name.empty()) throw std::invalid_argument("A pooled view needs a name");
    ViewList& idle = GetList(name, _pushedObjects);
    // A view the scene destroyed behind the pool's back cannot come back.
    std::erase_if(idle, [](const Engine::WeakRef<View>& view) { return !view.IsAlive(); });

    View* view = nullptr;
    if (idle.empty()) {
        view = &_factory.Create(name, position, rotation, ParentOrRoot(parent));
        // Set only on creation, since a re-used view keeps its action. The action sits inside the
        // view, so it holds both ends weakly and does nothing once the pool is gone.
        view->Push = [pool = Engine::WeakRef<ViewPool>(this), made = Engine::WeakRef<View>(view)] {
            if (pool && made) pool->Push(*made.Get());
        };
    } else {
        // Push appends at the back, so the front has been idle longest.
        view = idle.front().Get();
        idle.erase(idle.begin());
        view->MyTransform().SetParent(ParentOrRoot(parent), false);
        view->MyTransform().SetPosition(position);
        view->MyTransform().SetRotation(rotation);
    }
    // The data is parsed before OnPop, so an OnPop override can already use it.
    view->ParseAdditionalData(additionalData);
    view->OnPop();
    GetList(name, _openObjects).emplace_back(view);
    return *view;
}

void ViewPool::Push(View& view, Engine::Transform* parent) {
    // This name must equal the one the view was popped under, or the view stays in its open list.
    const std::string name = view.Name();
    std::erase(GetList(name, _openObjects), Engine::WeakRef<View>(&view));
    view.OnPush();
    view.MyTransform().SetParent(ParentOrRoot(parent), false);
    ViewList& idle = GetList(name, _pushedObjects);
    // A second Push of the same view must not list it twice, or two later pops would hand out one
    // object.
    if (std::find(idle.begin(), idle.end(), Engine::WeakRef<View>(&view)) == idle.end()) idle.emplace_back(&view);
}

ViewPool::ViewList& ViewPool::GetList(const std::string& name, ViewMap& map) {
    // References to unordered_map values survive later insertions, so a caller may keep the list
    // while other names are added.
    return map[name];
}

void ViewPool::Dispose() {
    _loadSceneSubscription.Reset();
    for (auto& [name, open] : _openObjects)
        for (const auto& view : ViewList(open))
            if (View* alive = view.Get()) alive->OnPush();
}

}  // namespace Views
