#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

// A named node of a scene: an active flag, a Transform, components and children, all owned here. An object made with
// the constructor is detached (no scene, no hooks) until a scene or a parent adopts it, as Instantiate does.
class GameObject : public Liveness {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new object under `parent`, or a root of the active scene when there is no parent.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    GameObject& CreateChild(std::string name);
    // Takes a detached tree as the last child; it wakes now when this object is live.
    GameObject& AddChild(std::unique_ptr<GameObject> child);

    // Takes effect at the end of the frame: OnDisable and OnDestroy run then, and WeakRefs report it dead from then on.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    Transform& transform() const { return *_transform; }
    Scene* scene() const { return _scene; }
    bool IsDestroyPending() const { return _destroyPending; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component");
        static_assert(!std::is_base_of_v<Transform, T>, "an object has one Transform: use ReplaceTransform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // Swaps the Transform for a derived kind (a UI rect), keeping its local values, parent and children.
    template <typename T>
    T& ReplaceTransform() {
        static_assert(std::is_base_of_v<Transform, T>);
        auto replacement = std::make_unique<T>();
        T& result = *replacement;
        SwapTransform(std::move(replacement));
        return result;
    }

    template <typename T>
    T* GetComponent() const {
        if (auto* t = dynamic_cast<T*>(_transform.get())) return t;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }

    // This object first, then its children depth-first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object first, then up the parents.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Transform;
    friend class Component;
    friend class Scene;
    friend class DestroyQueue;
    friend class Template;

    void Attach(std::unique_ptr<Component> component);
    void SwapTransform(std::unique_ptr<Transform> replacement);
    bool IsLive() const;
    // Brings every component of the subtree to the state its object now has (Awake/OnEnable/OnDisable).
    void RefreshTree();
    void SetSceneTree(Scene* scene);
    std::unique_ptr<GameObject> ReleaseFromOwner();
    // The list this object is kept in: its parent's children or its scene's roots (none for a detached root).
    std::vector<std::unique_ptr<GameObject>>* Siblings() const;
    void AdoptChild(std::unique_ptr<GameObject> child);
    // The end of the object: hooks over the whole subtree, then every part is reported dead.
    void TearDown();
    void TearDownDisable();
    void TearDownDestroy();
    void TearDownMark();
    void MarkDestroyPending();
    void EraseComponent(Component* component);
    // Inject for every component of the subtree that has not had it yet.
    void InjectTree(DiContainer& container);

    template <typename T>
    void CollectComponents(std::vector<T*>& found) const {
        if (auto* t = dynamic_cast<T*>(_transform.get())) found.push_back(t);
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        CollectComponents(found);
        for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
    }

    std::string _name;
    bool _activeSelf = true;
    bool _destroyPending = false;
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    Scene* _scene = nullptr;
};

inline void Destroy(GameObject* object) {
    GameObject::Destroy(object);
}
inline void Destroy(Component* component) {
    GameObject::Destroy(component);
}

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Engine
