/*
 * One whole number, equal and hashed by its value, so equal balances hash alike; JSON stores it
 * under "Amount".
 */
#pragma once

#include <tuple>

#include "engine/core/JsonField.h"

namespace Core::Gem {

// The player's gem balance.
struct GemSaveData {
    int Amount = 0;

    bool operator==(const GemSaveData&) const = default;
    int GetHashCode() const { return Amount; }

    static constexpr auto JsonFields() { return std::tuple{Engine::Field("Amount", &GemSaveData::Amount)}; }
};

}  // namespace Core::Gem
