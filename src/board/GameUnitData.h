#pragma once

#include <cstddef>
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "src/board/Cell.h"
#include "src/board/GameUnitAttribute.h"
#include "src/board/UnitId.h"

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
    std::size_t GetHashCode() const;

    friend void to_json(nlohmann::ordered_json& json, const GameUnitData& unit);
    // Missing keys read as zero, like a record whose field was never written; a present one must be a whole number
    // that fits an int (a value like 1e300 is refused, never converted).
    friend void from_json(const nlohmann::ordered_json& json, GameUnitData& unit);

private:
    GameUnitAttribute attributes = GameUnitAttribute::None;  // NOLINT(readability-identifier-naming): its saved key
    UnitId _id;
};

}  // namespace Core::Game

template <>
struct std::hash<Core::Game::GameUnitData> {
    std::size_t operator()(const Core::Game::GameUnitData& unit) const noexcept { return unit.GetHashCode(); }
};
