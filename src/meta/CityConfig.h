#pragma once

#include <vector>

namespace Core::City {

struct CityAreaConfig {
    int Width = 0;
    int Height = 0;
};

// The city's ground, area by area; only the first area is laid out.
struct CityConfig {
    std::vector<CityAreaConfig> AreaConfigs;
};

}  // namespace Core::City
