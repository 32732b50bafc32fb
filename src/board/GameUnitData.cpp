#include "src/board/GameUnitData.h"

#include <nlohmann/json.hpp>

namespace Core::Game {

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
    unit = GameUnitData{};
    unit.Score = json.value("Score", 0);
    unit.X = json.value("X", 0);
    unit.Y = json.value("Y", 0);
    unit.StageClean = json.value("StageClean", 0);
    unit.attributes = static_cast<GameUnitAttribute>(json.value("attributes", 0));
}

}  // namespace Core::Game
