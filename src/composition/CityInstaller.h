#pragma once

#include "engine/di/IInstaller.h"
#include "src/meta/CityGridDto.h"

namespace DI {

// The city prototype: its size, the ground grid laid out at once, and the click log.
class CityInstaller final : public Engine::IInstaller {
public:
    explicit CityInstaller(Core::City::CityGridDto cityGridDto) : _cityGridDto(std::move(cityGridDto)) {}

    void Install(Engine::DiContainer& container) override;

private:
    Core::City::CityGridDto _cityGridDto;
};

}  // namespace DI
