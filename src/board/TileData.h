#pragma once

#include "src/board/Cell.h"
#include "src/board/TileAttribute.h"

namespace Core::Game {

// A custom ground tile of a board setting. The board rules never read it; views draw it and missions count it.
struct TileData {
    TileAttribute attributes = TileAttribute::None;
    int x = 0;
    int y = 0;
    int stageClean = 0;

    bool HasAttribute(TileAttribute flags) const { return HasFlags(attributes, flags); }
    void AddAttribute(TileAttribute flags) { attributes = attributes | flags; }
    void RemoveAttribute(TileAttribute flags) { attributes = attributes & ~flags; }
    void SetPosition(Cell cell) {
        x = cell.X;
        y = cell.Y;
    }
    bool operator==(const TileData&) const = default;
};

template <typename Json>
void to_json(Json& json, const TileData& tile) {
    json = Json::object();
    json["attributes"] = static_cast<int>(tile.attributes);
    json["x"] = tile.x;
    json["y"] = tile.y;
    json["stageClean"] = tile.stageClean;
}

template <typename Json>
void from_json(const Json& json, TileData& tile) {
    tile = TileData{};
    tile.attributes = static_cast<TileAttribute>(json.value("attributes", 0));
    tile.x = json.value("x", 0);
    tile.y = json.value("y", 0);
    tile.stageClean = json.value("stageClean", 0);
}

}  // namespace Core::Game
