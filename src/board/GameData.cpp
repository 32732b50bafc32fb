/*
 * Compares, validates and serialises a saved board. Reading and judging are separate steps:
 * from_json insists on a list of units, while Damage looks at what the units contain, so a record
 * can parse and still be refused.
 */
#include "src/board/GameData.h"

#include <set>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "src/extensions/ComparisonHelper.h"

namespace Core::Game {

// Unit by unit, ids included; no board and an empty board are different records.
bool GameData::Equals(const GameData& other) const {
    if (!DataUnits || !other.DataUnits) return !DataUnits && !other.DataUnits;
    return Modules::CommonExtensions::ComparisonHelper::SafeSequenceEqual(*DataUnits, *other.DataUnits);
}

std::string GameData::Damage(int width, int height) const {
    if (!DataUnits) return {};
    constexpr int KnownFlags = 127;
    std::set<std::pair<int, int>> cells;
    for (const GameUnitData& unit : *DataUnits) {
        const std::string at = "(" + std::to_string(unit.X) + ", " + std::to_string(unit.Y) + ")";
        // A width of 0 skips both upper bounds, whatever the height. On a board 4 wide, X = 3
        // passes and X = 4 is refused.
        if (unit.X < 0 || unit.Y < 0 || (width > 0 && (unit.X >= width || unit.Y >= height)))
            return "a unit at " + at + " lies off the board";
        if (!cells.emplace(unit.X, unit.Y).second) return "two units share the cell " + at;
        if (unit.Score < 0) return "a unit at " + at + " has a negative value";
        // The mask clears bits 0 to 6, so 127 leaves zero and passes, while 128 leaves a bit set
        // and is refused.
        if ((static_cast<int>(unit.Attributes()) & ~KnownFlags) != 0) return "a unit at " + at + " has unknown flags";
        if (unit.StageClean < 0) return "a unit at " + at + " has a negative stage";
    }
    return {};
}

void to_json(nlohmann::ordered_json& json, const GameData& data) {
    json = nlohmann::ordered_json::object();
    // A missing board is written as an empty list too, so it reads back as an empty board, which
    // Equals tells apart from none.
    auto& units = json["DataUnits"] = nlohmann::ordered_json::array();
    if (data.DataUnits)
        for (const GameUnitData& unit : *data.DataUnits) units.push_back(unit);
}

void from_json(const nlohmann::ordered_json& json, GameData& data) {
    // Cleared first, so a throw below leaves no board rather than the previous one.
    data.DataUnits.reset();
    const auto it = json.find("DataUnits");
    if (it == json.end() || !it->is_array()) throw std::runtime_error("\"DataUnits\" is not a list of units");
    data.DataUnits = it->get<std::vector<GameUnitData>>();
}

}  // namespace Core::Game
