#pragma once

#include <cstdint>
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
    void Add(int amount) { Amount += amount; }

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("Type", &BoosterSaveData::Type),
                          Engine::Field("Amount", &BoosterSaveData::Amount)};
    }
};

}  // namespace Core::Game::Boosters
