#pragma once

#include "src/board/Cell.h"

namespace Core::City {

// Something standing on a cell of the city. Nothing makes one yet.
class CityUnit {
public:
    virtual ~CityUnit() = default;
    virtual void Interact() = 0;

    Game::Cell Cell;
};

namespace Building {

class CityGroundTile final : public CityUnit {
public:
    void Interact() override {}
};

}  // namespace Building
}  // namespace Core::City
