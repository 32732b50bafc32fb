#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Modules::CommonExtensions {

// Null-safe sequence equality and hashing, on which the equality of every saved record with a list rests. A list
// that may be absent is a std::shared_ptr<std::vector<T>> (null = absent); a plain std::vector is always present.
class ComparisonHelper {
public:
    ComparisonHelper() = delete;

    // Both present: same length and equal elements position by position (the element's own ==). Exactly one
    // absent: false. Both absent: true.
    template <typename T>
    static bool SafeSequenceEqual(const std::shared_ptr<std::vector<T>>& a, const std::shared_ptr<std::vector<T>>& b) {
        if (!a || !b) return !a && !b;
        return SafeSequenceEqual(*a, *b);
    }
    template <typename T>
    static bool SafeSequenceEqual(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i])) return false;
        return true;
    }

    // 1, then hash = hash * 397 xor element hash for each element in order, wrapping at 32 bits. An element's hash is
    // its GetHashCode() when it has one, else std::hash. An absent sequence or element is an error.
    template <typename T>
    static int ToHashCode(const std::shared_ptr<std::vector<T>>& sequence) {
        if (!sequence) throw std::invalid_argument("ToHashCode: the sequence is absent");
        return ToHashCode(*sequence);
    }
    template <typename T>
    static int ToHashCode(const std::vector<T>& sequence) {
        std::uint32_t hash = 1;
        for (const T& element : sequence) hash = hash * 397u ^ static_cast<std::uint32_t>(HashOf(element));
        return static_cast<int>(hash);
    }

private:
    template <typename T>
    static int HashOf(const T& element) {
        if constexpr (requires { element.GetHashCode(); }) {
            return static_cast<int>(element.GetHashCode());
        } else if constexpr (requires {
                                 *element;
                                 static_cast<bool>(element);
                             }) {
            if (!element) throw std::invalid_argument("ToHashCode: an element is absent");
            return HashOf(*element);
        } else if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(int)) {
            return static_cast<int>(element);  // small integers hash to themselves
        } else {
            return static_cast<int>(static_cast<std::uint32_t>(std::hash<T>{}(element)));
        }
    }
};

}  // namespace Modules::CommonExtensions
