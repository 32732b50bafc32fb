/*
 * Keeps woken components in slots and runs their frame hooks in waking order, each component
 * remembering its own slot index. Removal only nulls a slot, so indexes stay valid during a walk;
 * Compact closes the gaps when no walk is running.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/Component.h"

namespace Engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(Component& component) {
    if (component._registryIndex != Component::NotRegistered) return;
    component._registryIndex = _slots.size();
    _slots.push_back(&component);
    ++_count;
}

void ComponentRegistry::Remove(Component& component) {
    const std::size_t index = component._registryIndex;
    if (index == Component::NotRegistered || index >= _slots.size() || _slots[index] != &component) return;
    _slots[index] = nullptr;
    component._registryIndex = Component::NotRegistered;
    --_count;
}

template <typename Call>
void ComponentRegistry::Walk(Call call) {
    ++_walking;
    // Components woken during the walk are appended and wait for the next frame; only Start takes them in the same one.
    const std::size_t end = _slots.size();
    // Uses indexes, not iterators, because a hook may append and make the vector reallocate.
    for (std::size_t i = 0; i < end && i < _slots.size(); ++i)
        if (Component* c = _slots[i]) call(*c);
    --_walking;
}

void ComponentRegistry::RunStart() {
    ++_walking;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Component* c = _slots[i];
        // A component disabled before its turn stays unstarted and is taken by a later pass once
        // it is enabled.
        if (!c || c->_started || !c->_enabledState) continue;
        c->_started = true;
        c->CallHook(&Component::Start);
    }
    --_walking;
}

void ComponentRegistry::RunUpdate() {
    Walk([](Component& c) {
        if (c._started && c._enabledState) c.CallHook(&Component::Update);
    });
}

void ComponentRegistry::RunLateUpdate() {
    Walk([](Component& c) {
        if (c._started && c._enabledState) c.CallHook(&Component::LateUpdate);
    });
}

void ComponentRegistry::Compact() {
    if (_walking != 0 || _count == _slots.size()) return;
    std::size_t next = 0;
    // Packs in place, as next never passes the slot being read: A, null, B becomes A, B, and B's
    // index drops from 2 to 1.
    for (Component* c : _slots) {
        if (!c) continue;
        c->_registryIndex = next;
        _slots[next++] = c;
    }
    _slots.resize(next);
}

}  // namespace Engine
