#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/core/WeakRef.h"

namespace Engine {

class GameObject;
class Transform;
class DiContainer;

// A behaviour attached to a GameObject. The engine calls the hooks:
//   Awake, then OnEnable, when the object is first active in a running scene (after injection for instantiated trees);
//   Start once, at the frame's start phase, before the first Update;
//   Update and LateUpdate every frame while enabled and active;
//   OnDisable when it stops being enabled and active; OnDestroy when it is destroyed (end of the frame).
class Component : public Liveness {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy of a running scene: the state in which Update runs.
    bool isActiveAndEnabled() const { return _enabledState; }
    bool IsDestroyPending() const { return _destroyPending; }

    // Components that need services resolve them here and hand them to their own Construct; called once, by the scene
    // for the objects a scene builder made and by Instantiate for a fresh tree, before Awake.
    virtual void Inject(DiContainer& container);

    // Defined with GameObject: a caller includes GameObject.h.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class ComponentRegistry;
    friend class DestroyQueue;
    friend class Scene;

    static constexpr std::size_t NotRegistered = std::numeric_limits<std::size_t>::max();

    // Runs Awake/OnEnable/OnDisable as the object's current state requires.
    void RefreshState();
    // OnDisable (if enabled), then OnDestroy (if it ever woke); the component is dead afterwards.
    void RunDisableForTeardown();
    void RunDestroyForTeardown();
    void MarkTornDown();
    // A hook's exception is logged and the frame goes on, as one faulty behaviour must not stop the game.
    void CallHook(void (Component::*hook)());

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awakened = false;
    bool _enabledState = false;
    bool _started = false;
    bool _injected = false;
    bool _destroyPending = false;
    bool _tornDown = false;
    std::size_t _registryIndex = NotRegistered;
};

}  // namespace Engine
