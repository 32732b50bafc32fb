#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "src/data/MigrationPriority.h"
#include "src/data/MigrationStatusesHolder.h"

namespace Engine {
class DiContainer;
}

namespace Core::Data {

// Runs the listed migrations that have not completed on this device, first those marked IMigrationStatus, each
// group by ascending priority.
class DataMigrationHandler {
public:
    // Runs every pending migration before it returns.
    DataMigrationHandler(std::vector<MigrationPriority> migrations,
                         std::shared_ptr<MigrationStatusesHolder> migrationStatusesHolder,
                         Engine::DiContainer& container);

    void Migrate();

    // Raised with the message of a failed migration, before the application is asked to quit.
    Engine::Event<const std::string&> ErrorEvent;

private:
    void RunPass(bool statusPass);

    std::vector<MigrationPriority> _migrations;
    std::shared_ptr<MigrationStatusesHolder> _migrationStatusesHolder;
    Engine::DiContainer& _container;
};

}  // namespace Core::Data
