/*
 * Stores a tile as a flat JSON object with its flags packed into one integer. Reading first resets
 * the target to a default tile, so nothing it held before survives.
 */
#include "src/board/TileData.h"

#include <nlohmann/json.hpp>

namespace Core::Game {

void to_json(nlohmann::ordered_json& json, const TileData& tile) {
    json = nlohmann::ordered_json::object();
    json["attributes"] = static_cast<int>(tile.attributes);
    json["x"] = tile.x;
    json["y"] = tile.y;
    json["stageClean"] = tile.stageClean;
}

void from_json(const nlohmann::ordered_json& json, TileData& tile) {
    tile = TileData{};
    tile.attributes = static_cast<TileAttribute>(json.value("attributes", 0));
    tile.x = json.value("x", 0);
    tile.y = json.value("y", 0);
    tile.stageClean = json.value("stageClean", 0);
}

}  // namespace Core::Game
