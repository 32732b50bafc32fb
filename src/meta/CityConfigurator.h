#pragma once

#include "src/meta/CityConfig.h"

namespace Core::City {

// The city's size: one 8 x 8 area.
class CityConfigurator {
public:
    CityConfigurator() : _config{{{8, 8}}} {}

    const CityConfig& Config() const { return _config; }

private:
    CityConfig _config;
};

}  // namespace Core::City
