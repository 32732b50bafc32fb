#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/board/GameUnitData.h"

namespace Core::Game {

// The saved classic board: its units in map order. None and an empty list both mean no board is saved.
struct GameData {
    std::optional<std::vector<GameUnitData>> DataUnits;

    bool Equals(const GameData& other) const;
    bool operator==(const GameData& other) const { return Equals(other); }

    bool HasUnits() const { return DataUnits && !DataUnits->empty(); }

    // Why these units cannot stand on a board of width x height (a size of 0 checks all but the bounds), or empty:
    // units off the board or sharing a cell, flags or stages the game never gives.
    std::string Damage(int width, int height) const;
};

void to_json(nlohmann::ordered_json& json, const GameData& data);
// The game always writes the list, so a record without one (missing, null, or not a list) is damaged, not empty.
void from_json(const nlohmann::ordered_json& json, GameData& data);

}  // namespace Core::Game
