#pragma once

#include <vector>

#include "engine/core/WeakRef.h"

namespace Engine {

class GameObject;
class Component;

// Destroys requested during the frame, carried out at its end (never in the middle of a walk).
class DestroyQueue {
public:
    static DestroyQueue& Instance();

    void Enqueue(GameObject& object);
    void Enqueue(Component& component);
    // The end-of-frame point: runs the hooks and frees the objects, including those destroyed by those hooks.
    void Flush();
    // Forgets pending requests (test hosts, between tests).
    void Clear();
    bool Empty() const { return _objects.empty() && _components.empty(); }

private:
    std::vector<WeakRef<GameObject>> _objects;
    std::vector<WeakRef<Component>> _components;
};

}  // namespace Engine
