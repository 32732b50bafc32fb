#include "src/board/GameData.h"

#include <nlohmann/json.hpp>


#include "src/extensions/ComparisonHelper.h"

namespace Core::Game {

// Unit by unit, ids included; no board and an empty board are different records.
bool GameData::Equals(const GameData& other) const {
    if (!DataUnits || !other.DataUnits) return !DataUnits && !other.DataUnits;
    return Modules::CommonExtensions::ComparisonHelper::SafeSequenceEqual(*DataUnits, *other.DataUnits);
}

void to_json(nlohmann::ordered_json& json, const GameData& data) {
    json = nlohmann::ordered_json::object();
    auto& units = json["DataUnits"] = nlohmann::ordered_json::array();
    if (data.DataUnits)
        for (const GameUnitData& unit : *data.DataUnits) units.push_back(unit);
}

void from_json(const nlohmann::ordered_json& json, GameData& data) {
    data.DataUnits.reset();
    if (const auto it = json.find("DataUnits"); it != json.end() && it->is_array())
        data.DataUnits = it->get<std::vector<GameUnitData>>();
}

}  // namespace Core::Game
