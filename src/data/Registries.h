#pragma once

#include <vector>

#include "src/data/RegistryUnit.h"

namespace Core::Data {

// The slot registry's file: the units in the order their records were first seen.
struct Registries {
    std::vector<RegistryUnit> registry;

    bool operator==(const Registries&) const = default;
    static constexpr auto JsonFields() { return std::tuple{Engine::Field("registry", &Registries::registry)}; }
};

}  // namespace Core::Data
