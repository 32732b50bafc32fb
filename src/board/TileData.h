#pragma once

#include <nlohmann/json_fwd.hpp>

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

void to_json(nlohmann::ordered_json& json, const TileData& tile);
void from_json(const nlohmann::ordered_json& json, TileData& tile);

}  // namespace Core::Game
