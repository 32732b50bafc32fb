#pragma once

#include <any>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// The values a binding's WithArguments gave, matched to constructor parameters by type. They live as long as the
// binding, so a constructor may keep a reference to one.
class BindArguments {
public:
    template <typename T>
    void Add(T&& value) {
        _values.emplace_back(std::forward<T>(value));
    }

    template <typename T>
    std::remove_cv_t<T>* Find() {
        for (auto& value : _values)
            if (auto* found = std::any_cast<std::remove_cv_t<T>>(&value)) return found;
        return nullptr;
    }

    bool Empty() const { return _values.empty(); }

private:
    std::vector<std::any> _values;
};

}  // namespace Engine
