#pragma once

#include "engine/di/IInitializable.h"
#include "src/meta/CityGridDto.h"

namespace Core::City {

class CityConfigurator;

// Lays the ground tiles of the first area on the isometric grid and puts the main camera over its middle, once, when
// the scene starts: the scene's camera is awake only once its services are made, so this waits for Initialize.
class CityGrid final : public Engine::IInitializable {
public:
    CityGrid(const CityConfigurator& cityConfigurator, CityGridDto cityGridDto);

    void Initialize() override;

private:
    void ShowGroundTiles();
    void SetCameraPosition();

    const CityConfigurator& _cityConfigurator;
    CityGridDto _cityGridDto;
};

}  // namespace Core::City
