#include "engine/scene/DestroyQueue.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace Engine {

DestroyQueue& DestroyQueue::Instance() {
    static DestroyQueue queue;
    return queue;
}

void DestroyQueue::Enqueue(GameObject& object) {
    _objects.emplace_back(&object);
}
void DestroyQueue::Enqueue(Component& component) {
    _components.emplace_back(&component);
}

void DestroyQueue::Flush() {
    // Hooks run here may destroy more; those go in the same flush.
    while (!Empty()) {
        for (const auto& ref : std::exchange(_components, {})) {
            Component* component = ref.Get();
            if (!component) continue;
            GameObject& owner = component->gameObject();
            component->RunDisableForTeardown();
            component->RunDestroyForTeardown();
            component->MarkTornDown();
            owner.EraseComponent(component);
        }
        for (const auto& ref : std::exchange(_objects, {})) {
            GameObject* object = ref.Get();
            if (!object) continue;
            object->TearDown();
            // A detached root stays with its owner, dead; everything else is freed now.
            if (object->Siblings()) object->ReleaseFromOwner().reset();
        }
    }
}

void DestroyQueue::Clear() {
    _objects.clear();
    _components.clear();
}

}  // namespace Engine
