#pragma once

#include <string>
#include <tuple>

#include "engine/core/JsonField.h"

namespace Core::Data {

// Whether one migration, named by its class, has run on this device.
struct MigrationStatus {
    bool completed = false;
    std::string type;

    bool operator==(const MigrationStatus&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("completed", &MigrationStatus::completed),
                          Engine::Field("type", &MigrationStatus::type)};
    }
};

}  // namespace Core::Data
