/*
 * Hashes a unit record and converts it to and from ordered JSON. Writer and reader share five
 * keys, so a key renamed on one side must be renamed on the other. The id is hashed but not
 * written: a record read back has a default id until SetId is called.
 */
#include "src/board/GameUnitData.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"

namespace Core::Game {

// Covers the same fields as Equals, so equal records hash alike; multiplying by 31 makes the order
// of the fields count.
std::size_t GameUnitData::GetHashCode() const {
    std::size_t hash = 17;
    const auto mix = [&hash](std::size_t value) { hash = hash * 31 + value; };
    mix(std::hash<int>{}(Score));
    mix(std::hash<int>{}(X));
    mix(std::hash<int>{}(Y));
    mix(std::hash<int>{}(StageClean));
    mix(std::hash<int>{}(static_cast<int>(attributes)));
    mix(std::hash<std::uint64_t>{}(_id.High));
    mix(std::hash<std::uint64_t>{}(_id.Low));
    return hash;
}

void to_json(nlohmann::ordered_json& json, const GameUnitData& unit) {
    json = nlohmann::ordered_json::object();
    json["Score"] = unit.Score;
    json["X"] = unit.X;
    json["Y"] = unit.Y;
    json["StageClean"] = unit.StageClean;
    json["attributes"] = static_cast<int>(unit.attributes);
}

void from_json(const nlohmann::ordered_json& json, GameUnitData& unit) {
    using Engine::AuthoredJson;
    AuthoredJson::RequireObject(json, "");
    // Clears whatever the target held, its id included.
    unit = GameUnitData{};
    unit.Score = AuthoredJson::WholeNumber(json, "Score", 0);
    unit.X = AuthoredJson::WholeNumber(json, "X", 0);
    unit.Y = AuthoredJson::WholeNumber(json, "Y", 0);
    unit.StageClean = AuthoredJson::WholeNumber(json, "StageClean", 0);
    unit.attributes = static_cast<GameUnitAttribute>(AuthoredJson::WholeNumber(json, "attributes", 0));
}

}  // namespace Core::Game
