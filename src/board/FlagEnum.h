#pragma once

#include <type_traits>

namespace Core::Game {

// Opt-in bit operators for the flag enumerations of the board.
template <typename E>
struct IsFlagEnum : std::false_type {};

template <typename E>
concept FlagEnum = IsFlagEnum<E>::value;

template <FlagEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) | static_cast<std::underlying_type_t<E>>(b));
}
template <FlagEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) & static_cast<std::underlying_type_t<E>>(b));
}
template <FlagEnum E>
constexpr E operator~(E a) {
    return static_cast<E>(~static_cast<std::underlying_type_t<E>>(a));
}
// True when every bit of `flags` is set in `value`.
template <FlagEnum E>
constexpr bool HasFlags(E value, E flags) {
    return (value & flags) == flags;
}

}  // namespace Core::Game
