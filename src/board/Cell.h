#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Vector.h"

namespace Core::Game {

// A board coordinate. X grows towards the screen's upper right, Y towards its upper left.
struct Cell {
    int X = 0;
    int Y = 0;

    constexpr Cell() = default;
    constexpr Cell(int x, int y) : X(x), Y(y) {}

    constexpr Cell operator+(Cell o) const { return {X + o.X, Y + o.Y}; }
    constexpr Cell operator-(Cell o) const { return {X - o.X, Y - o.Y}; }
    constexpr bool Equals(Cell o) const { return X == o.X && Y == o.Y; }
    constexpr bool operator==(const Cell& o) const { return Equals(o); }

    // Only meaningful for two cells on one line: the other coordinate is not compared.
    constexpr bool IsNeighbor(Cell other) const {
        return other.X == X + 1 || other.X == X - 1 || other.Y == Y + 1 || other.Y == Y - 1;
    }

    std::int32_t GetHashCode() const {
        const auto x = static_cast<std::uint32_t>(X);
        return static_cast<std::int32_t>((x * 397u) ^ static_cast<std::uint32_t>(Y));
    }

    Engine::Vector2 ToVector() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
};

}  // namespace Core::Game

template <>
struct std::hash<Core::Game::Cell> {
    std::size_t operator()(Core::Game::Cell cell) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(cell.GetHashCode()));
    }
};
