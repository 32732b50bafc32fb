#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

namespace Modules::CommonExtensions {

// Compares weak references (absent ones included) by what they refer to.
class WeakReferenceEqualityComparer {
public:
    static const WeakReferenceEqualityComparer BindsComparer;

    template <typename T>
    bool Equals(const std::weak_ptr<T>* a, const std::weak_ptr<T>* b) const {
        if (a == b) return true;
        if (!a || !b) return false;
        const std::shared_ptr<T> x = a->lock();
        const std::shared_ptr<T> y = b->lock();
        if (x == y) return true;  // the same object, or both gone
        if (!x || !y) return false;
        return typeid(*x) == typeid(*y) && *x == *y;
    }

    // The target's hash while it lives, else 0.
    template <typename T>
    std::size_t GetHashCode(const std::weak_ptr<T>* reference) const {
        if (!reference) return 0;
        const std::shared_ptr<T> target = reference->lock();
        return target ? std::hash<T>{}(*target) : 0;
    }
};

inline const WeakReferenceEqualityComparer WeakReferenceEqualityComparer::BindsComparer{};

}  // namespace Modules::CommonExtensions
