/*
 * Writes and reads one custom tile as a JSON object; reading starts from a default tile, so a
 * missing key never keeps a value the target held before.
 */
#include "src/board/TileData.h"

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"

namespace Core::Game {

void to_json(nlohmann::ordered_json& json, const TileData& tile) {
    json = nlohmann::ordered_json::object();
    // The flags go out as one whole number, so a tile with several attributes still needs only
    // this key.
    json["attributes"] = static_cast<int>(tile.attributes);
    json["x"] = tile.x;
    json["y"] = tile.y;
    json["stageClean"] = tile.stageClean;
}

void from_json(const nlohmann::ordered_json& json, TileData& tile) {
    tile = TileData{};
    using Engine::AuthoredJson;
    tile.attributes = static_cast<TileAttribute>(AuthoredJson::WholeNumber(json, "attributes", 0));
    tile.x = AuthoredJson::WholeNumber(json, "x", 0);
    tile.y = AuthoredJson::WholeNumber(json, "y", 0);
    tile.stageClean = AuthoredJson::WholeNumber(json, "stageClean", 0);
}

}  // namespace Core::Game
