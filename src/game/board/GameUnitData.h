/*
 * Describes one board unit as a plain value that can be compared, hashed and converted to and from
 * JSON. Reading goes through a single strict integer reader, so each saved field follows the same
 * rules. The id is not written, so a unit and its reloaded copy are equal only if their ids match.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "src/game/board/Cell.h"
#include "src/game/board/GameUnitAttribute.h"
#include "src/game/board/UnitId.h"

namespace Core::Game {

// One unit of the board. Saved as "Score", "X", "Y", "StageClean", "attributes"; the Id takes part in equality only.
class GameUnitData {
public:
    int Score = 0;
    int X = 0;
    int Y = 0;
    int StageClean = 0;

    const UnitId& Id() const { return _id; }
    void SetId(const UnitId& id) { _id = id; }

    GameUnitAttribute Attributes() const { return attributes; }
    // True when every given bit is set.
    bool HasAttribute(GameUnitAttribute flags) const { return HasFlags(attributes, flags); }
    void AddAttribute(GameUnitAttribute flags) { attributes = attributes | flags; }
    // Clears just the given bits and keeps the rest: removing 001 from 011 leaves 010.
    void RemoveAttribute(GameUnitAttribute flags) { attributes = attributes & ~flags; }
    void SetPosition(Cell cell) {
        X = cell.X;
        Y = cell.Y;
    }
    Cell GetCell() const { return {X, Y}; }

    bool Equals(const GameUnitData& other) const {
        return Score == other.Score && X == other.X && Y == other.Y && StageClean == other.StageClean &&
               attributes == other.attributes && _id == other._id;
    }
    bool operator==(const GameUnitData& other) const { return Equals(other); }
    // Must agree with Equals: units that compare equal have to give the same hash, or unordered
    // containers will miss them.
    std::size_t GetHashCode() const;

    template <typename Json>
    friend void to_json(Json& json, const GameUnitData& unit) {
        json = Json::object();
        json["Score"] = unit.Score;
        json["X"] = unit.X;
        json["Y"] = unit.Y;
        json["StageClean"] = unit.StageClean;
        json["attributes"] = static_cast<int>(unit.attributes);
    }

    // Missing keys read as zero, like a record whose field was never written; a present one must be a whole number
    // that fits an int (a value like 1e300 is refused, never converted).
    template <typename Json>
    friend void from_json(const Json& json, GameUnitData& unit) {
        if (!json.is_object()) throw std::runtime_error("a unit is not an object");
        // Starts from a fresh unit so that nothing of the old value survives, the id included.
        unit = GameUnitData{};
        unit.Score = ReadWhole(json, "Score");
        unit.X = ReadWhole(json, "X");
        unit.Y = ReadWhole(json, "Y");
        unit.StageClean = ReadWhole(json, "StageClean");
        // The cast accepts whatever int was read, so bits without a named flag pass here; judging
        // flags is left to GameData::Damage.
        unit.attributes = static_cast<GameUnitAttribute>(ReadWhole(json, "attributes"));
    }

private:
    template <typename Json>
    static int ReadWhole(const Json& json, const char* key) {
        const auto it = json.find(key);
        if (it == json.end()) return 0;
        // The library stores non-negative whole numbers as unsigned when it parses text. So
        // 3000000000 fails this limit of 2147483647, is kept out of the signed branch too, and
        // reaches the throw, as does a fraction such as 2.5.
        if (it->is_number_unsigned() && it->template get<std::uint64_t>() <= std::numeric_limits<int>::max())
            return static_cast<int>(it->template get<std::uint64_t>());
        // is_number_integer is also true for unsigned values, so they are excluded here. Otherwise
        // 18446744073709551615 would read as -1 in an int64 and pass the range test.
        if (it->is_number_integer() && !it->is_number_unsigned()) {
            const auto value = it->template get<std::int64_t>();
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
                return static_cast<int>(value);
        }
        throw std::runtime_error(std::string("\"") + key + "\" of a unit is not a whole number that fits");
    }

    GameUnitAttribute attributes = GameUnitAttribute::None;
    UnitId _id;
};

}  // namespace Core::Game

// Lets units be keys in unordered containers. The fields are mutable and take part in equality, so
// a unit must not be changed in a way that alters its hash while it serves as a key.
template <>
struct std::hash<Core::Game::GameUnitData> {
    std::size_t operator()(const Core::Game::GameUnitData& unit) const noexcept { return unit.GetHashCode(); }
};
