#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Component;

// The components that have woken, in waking order: the frame's Start, Update and LateUpdate walks go through it.
// A removal during a walk only empties its slot; slots are compacted at the end of the frame.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    void Add(Component& component);
    void Remove(Component& component);

    // Start for every enabled component that has not started yet (those woken during this phase included).
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void Compact();
    std::size_t Count() const { return _count; }

private:
    template <typename Call>
    void Walk(Call call);

    std::vector<Component*> _slots;
    std::size_t _count = 0;
    int _walking = 0;
};

}  // namespace Engine
