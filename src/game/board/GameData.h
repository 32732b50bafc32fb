#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/game/board/GameUnitData.h"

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

template <typename Json>
void to_json(Json& json, const GameData& data) {
    json = Json::object();
    auto& units = json["DataUnits"] = Json::array();
    if (data.DataUnits)
        for (const GameUnitData& unit : *data.DataUnits) units.push_back(unit);
}

// The game always writes the list, so a record without one (missing, null, or not a list) is damaged, not empty.
template <typename Json>
void from_json(const Json& json, GameData& data) {
    data.DataUnits.reset();
    const auto it = json.find("DataUnits");
    if (it == json.end() || !it->is_array()) throw std::runtime_error("\"DataUnits\" is not a list of units");
    data.DataUnits = it->template get<std::vector<GameUnitData>>();
}

}  // namespace Core::Game
