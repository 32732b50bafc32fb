#pragma once

#include <optional>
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
};

void to_json(nlohmann::ordered_json& json, const GameData& data);
void from_json(const nlohmann::ordered_json& json, GameData& data);

}  // namespace Core::Game
