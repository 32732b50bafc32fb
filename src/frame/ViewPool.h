#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/frame/View.h"

namespace Engine {
class DiContainer;
}
namespace Core {
class SceneProvider;
}

namespace Views {

class IViewTemplateHolder;

// The scene's pool of short-lived views (hints, combo text, tiles, particles), keyed by name. Idle views are re-used
// oldest first; the pool never destroys a view, the scene does when it ends.
// Its liveness is checked by the views' Push actions, as a view may outlive its pool in a scene being torn down.
class ViewPool final : public Engine::Liveness {
public:
    using ViewList = std::vector<Engine::WeakRef<View>>;
    using ViewMap = std::unordered_map<std::string, ViewList>;

    // Makes views from templates through the scene container, so their dependencies are injected.
    class Factory {
    public:
        Factory(Engine::DiContainer& container,
                std::unordered_map<std::string, std::shared_ptr<Engine::Template>> templates)
            : _container(container), _templates(std::move(templates)) {}

        // Throws "You have not added View: " + name for a name without a template.
        const Engine::Template& GetTemplate(const std::string& name) const;
        View& Create(const std::string& name, Engine::Vector3 position, float rotation, Engine::Transform* parent);

    private:
        Engine::DiContainer& _container;
        std::unordered_map<std::string, std::shared_ptr<Engine::Template>> _templates;
    };

    // Two templates of one name across the holders make the pool fail to build.
    ViewPool(const std::vector<std::shared_ptr<IViewTemplateHolder>>& holders, Engine::DiContainer& container,
             Core::SceneProvider& sceneProvider);
    ~ViewPool() override;
    ViewPool(const ViewPool&) = delete;
    ViewPool& operator=(const ViewPool&) = delete;

    // At world position zero with no rotation.
    template <typename T>
    T* Pop(const std::string& name, Engine::Transform* parent = nullptr, const std::string& additionalData = {}) {
        return Pop<T>(name, Engine::Vector3{}, 0.0f, parent, additionalData);
    }
    // A view of that name: the idle one that came back first, else a new one. Null when the view is not a T (it is
    // handed out all the same).
    template <typename T>
    T* Pop(const std::string& name, Engine::Vector3 position, float rotation, Engine::Transform* parent = nullptr,
           const std::string& additionalData = {}) {
        return dynamic_cast<T*>(&PopView(name, position, rotation, parent, additionalData));
    }
    // Takes a view back: inactive, under the parent (the pool's root when there is none), listeners cleared.
    void Push(View& view, Engine::Transform* parent = nullptr);

    // The list kept under the name, made empty when there is none.
    static ViewList& GetList(const std::string& name, ViewMap& map);
    const Engine::Template& GetDefaultTemplate(const std::string& name) const { return _factory.GetTemplate(name); }
    // The template's own view as a T; null when it is not one.
    template <typename T>
    const T* GetFromTemplate(const std::string& name) const {
        return GetDefaultTemplate(name).Prototype().GetComponent<T>();
    }

    // The scene is about to go: every view still handed out is pushed back (they stay listed as handed out).
    void Dispose();

    Engine::Transform* Root() const { return _root.Get(); }

private:
    View& PopView(const std::string& name, Engine::Vector3 position, float rotation, Engine::Transform* parent,
                  const std::string& additionalData);
    // The parent when it lives, else the root (none once the root is gone with its scene).
    Engine::Transform* ParentOrRoot(Engine::Transform* parent) const;

    static std::unordered_map<std::string, std::shared_ptr<Engine::Template>> CollectTemplates(
        const std::vector<std::shared_ptr<IViewTemplateHolder>>& holders);

    Core::SceneProvider& _sceneProvider;
    ViewMap _pushedObjects;
    ViewMap _openObjects;
    Factory _factory;
    Engine::WeakRef<Engine::Transform> _root;
    Engine::ScopedSubscription _loadSceneSubscription;
};

}  // namespace Views
