#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/data/IDataMigrate.h"

namespace Engine {
class DiContainer;
}

namespace Core::Data {

// One listed migration: lower priorities run first. The class is carried as its name, whether it belongs to the
// first pass, and how the container makes it.
struct MigrationPriority {
    int Priority = 0;
    std::string Type;
    bool IsStatusMigration = false;
    std::function<std::shared_ptr<IDataMigrate>(Engine::DiContainer&)> Create;
};

}  // namespace Core::Data
