#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

template <typename T>
class Listed;

// Every live instance of a drawable kind, in creation order. Drawables join in their constructor and leave in their
// destructor, so the list never holds a freed object; whether one is drawn is asked each frame (active, enabled).
template <typename T>
class InstanceList {
public:
    // A copy, so what a walk does (objects made or freed) never disturbs it.
    static std::vector<T*> Items() {
        std::vector<T*> items;
        items.reserve(Entries().size());
        for (Listed<T>* entry : Entries()) items.push_back(static_cast<T*>(entry));
        return items;
    }

private:
    friend class Listed<T>;
    // Held as the base: while an instance is being built or torn down it is not yet (or no longer) a T.
    static std::vector<Listed<T>*>& Entries() {
        static std::vector<Listed<T>*> entries;
        return entries;
    }
};

// Joins the list for T while it lives; a drawable derives from it.
template <typename T>
class Listed {
public:
    Listed() { InstanceList<T>::Entries().push_back(this); }
    ~Listed() {
        auto& entries = InstanceList<T>::Entries();
        entries.erase(std::remove(entries.begin(), entries.end(), this), entries.end());
    }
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
