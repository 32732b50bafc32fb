#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/JsonField.h"
#include "src/board/BoosterSaveData.h"

namespace Core::Game::Boosters {

// The player's booster stock, kept for the whole application, one entry per booster in the order first stocked.
struct BoosterListSaveData {
    // Null only in a record that was written without a list.
    std::shared_ptr<std::vector<BoosterSaveData>> Boosters;

    bool operator==(const BoosterListSaveData& other) const;
    int GetHashCode() const;

    static constexpr auto JsonFields() { return std::tuple{Engine::Field("Boosters", &BoosterListSaveData::Boosters)}; }
};

}  // namespace Core::Game::Boosters
