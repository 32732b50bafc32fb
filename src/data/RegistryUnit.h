/*
 * Holds a slot number beside the type and folder strings, compared member by member, with a table
 * that ties each JSON field name to its member.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/core/JsonField.h"

namespace Core::Data {

// One record's entry in the slot registry.
struct RegistryUnit {
    int backupIndex = 0;
    std::string type;
    std::string folder;

    bool operator==(const RegistryUnit&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("backupIndex", &RegistryUnit::backupIndex),
                          Engine::Field("type", &RegistryUnit::type), Engine::Field("folder", &RegistryUnit::folder)};
    }
};

}  // namespace Core::Data
