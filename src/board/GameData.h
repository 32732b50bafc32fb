#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/board/GameUnitData.h"

namespace Core::Game {

// The saved classic board: its units in map order. None and an empty list both mean no board is saved.
struct GameData {
    std::optional<std::vector<GameUnitData>> DataUnits;

    bool Equals(const GameData& other) const;
    bool operator==(const GameData& other) const { return Equals(other); }

    bool HasUnits() const { return DataUnits && !DataUnits->empty(); }
};

template <typename Json>
void to_json(Json& json, const GameData& data) {
    json = Json::object();
    auto& units = json["DataUnits"] = Json::array();
    if (data.DataUnits)
        for (const GameUnitData& unit : *data.DataUnits) units.push_back(unit);
}

template <typename Json>
void from_json(const Json& json, GameData& data) {
    data.DataUnits.reset();
    if (const auto it = json.find("DataUnits"); it != json.end() && it->is_array())
        data.DataUnits = it->template get<std::vector<GameUnitData>>();
}

}  // namespace Core::Game
