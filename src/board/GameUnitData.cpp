/*
 * Hashes unit records and converts them to and from JSON. Loading resets the record and passes
 * each field through one strict integer reader, so a bad value throws instead of being narrowed.
 * The id is hashed but not written, so a loaded unit has a default id.
 */
#include "src/board/GameUnitData.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Core::Game {
namespace {

int ReadWhole(const nlohmann::ordered_json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end()) return 0;
    // Unsigned values are tested first, because a huge one read as signed would wrap: 3000000000
    // fails here, skips the signed branch and throws. Fractions, strings and null throw too.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() <= std::numeric_limits<int>::max())
        return static_cast<int>(it->get<std::uint64_t>());
    if (it->is_number_integer() && !it->is_number_unsigned()) {
        const auto value = it->get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
    }
    throw std::runtime_error(std::string("\"") + key + "\" of a unit is not a whole number that fits");
}

}  // namespace

// Mixes the same fields that Equals compares, so equal units hash alike; a field added to one must
// be added to the other.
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
    if (!json.is_object()) throw std::runtime_error("a unit is not an object");
    // Clears whatever the caller's record held, including its id.
    unit = GameUnitData{};
    unit.Score = ReadWhole(json, "Score");
    unit.X = ReadWhole(json, "X");
    unit.Y = ReadWhole(json, "Y");
    unit.StageClean = ReadWhole(json, "StageClean");
    unit.attributes = static_cast<GameUnitAttribute>(ReadWhole(json, "attributes"));
}

}  // namespace Core::Game
