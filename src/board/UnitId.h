#pragma once

#include <cstdint>
#include <string>

namespace Core::Game {

// The 128-bit identity of a unit record. Not saved: a record read back from a file has the all-zero id.
struct UnitId {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;

    // Drawn from a source of its own, so that making ids never shifts the game's seeded random draws.
    static UnitId NewId();
    bool IsEmpty() const { return High == 0 && Low == 0; }
    std::string ToString() const;
    bool operator==(const UnitId&) const = default;
};

}  // namespace Core::Game
