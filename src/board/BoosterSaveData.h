#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

#include "engine/core/JsonField.h"
#include "src/board/BoosterType.h"

namespace Core::Game::Boosters {

// The stock of one booster.
struct BoosterSaveData {
    BoosterType Type = BoosterType::None;
    int Amount = 0;

    bool operator==(const BoosterSaveData&) const = default;
    int GetHashCode() const {
        return static_cast<int>(static_cast<std::uint32_t>(Type) * 397u ^ static_cast<std::uint32_t>(Amount));
    }
    // Stops at the ends of int: a stock never wraps round to a negative count.
    void Add(int amount) {
        const std::int64_t sum = std::int64_t{Amount} + amount;
        Amount = static_cast<int>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("Type", &BoosterSaveData::Type),
                          Engine::Field("Amount", &BoosterSaveData::Amount)};
    }
};

}  // namespace Core::Game::Boosters
