#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

// Every live instance of a drawable kind, in creation order. Drawables join in their constructor and leave in their
// destructor, so the list never holds a freed object; whether one is drawn is asked each frame (active, enabled).
template <typename T>
class InstanceList {
public:
    static void Add(T* item) { Items().push_back(item); }
    static void Remove(T* item) {
        auto& items = Items();
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
    }
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

// Joins the list for T while it lives; a drawable derives from it.
template <typename T>
class Listed {
public:
    Listed() { InstanceList<T>::Add(static_cast<T*>(this)); }
    ~Listed() { InstanceList<T>::Remove(static_cast<T*>(this)); }
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;
    // Creation order, for a stable draw order among equals.
    std::uint64_t CreationIndex() const { return _creationIndex; }

private:
    static std::uint64_t Next() {
        static std::uint64_t next = 0;
        return next++;
    }
    std::uint64_t _creationIndex = Next();
};

}  // namespace Engine
