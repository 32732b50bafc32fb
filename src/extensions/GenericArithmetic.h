#pragma once

#include <concepts>
#include <functional>

namespace Modules::CommonExtensions {

// T's addition as a function object, for code generic over the arithmetic of its values.
template <typename T>
struct Add {
    static inline const std::function<T(T, T)> Do = [](T a, T b) -> T { return a + b; };
};

// A T times a floating-point factor: T's own multiplication when it has one, else through double and back.
template <typename T>
struct Scale {
    static inline const std::function<T(T, float)> Do = [](T value, float factor) -> T {
        if constexpr (requires {
                          { value* factor } -> std::convertible_to<T>;
                      })
            return static_cast<T>(value * factor);
        else
            return static_cast<T>(static_cast<double>(value) * static_cast<double>(factor));
    };
};

}  // namespace Modules::CommonExtensions
