#pragma once

#include "tools/assetgen/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace AssetGen {

// A picture for a unit value of 0 or below (obstacles the missions place on the board).
struct SpecialUnit {
    int value;
    std::string name;
    std::function<void(Canvas&)> draw;
};

const std::vector<SpecialUnit>& SpecialUnits();

}  // namespace AssetGen
