/*
 * Runs the pending migrations from the constructor in two passes and marks each finished one in
 * the shared statuses holder. A migration is created through the container only when its turn
 * comes, so one already completed is not created here. A failure raises the event, asks the
 * application to quit and rethrows, which skips the remaining migrations and the explicit save at
 * the end.
 */
#include "src/data/DataMigrationHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace Core::Data {

DataMigrationHandler::DataMigrationHandler(std::vector<MigrationPriority> migrations,
                                           std::shared_ptr<MigrationStatusesHolder> migrationStatusesHolder,
                                           Engine::DiContainer& container)
    : _migrations(std::move(migrations)),
      _migrationStatusesHolder(std::move(migrationStatusesHolder)),
      _container(container) {
    Migrate();
}

void DataMigrationHandler::Migrate() {
    RunPass(true);
    RunPass(false);
    _migrationStatusesHolder->Save();
}

void DataMigrationHandler::RunPass(bool statusPass) {
    std::vector<const MigrationPriority*> pass;
    for (const MigrationPriority& migration : _migrations) {
        if (migration.IsStatusMigration == statusPass) pass.push_back(&migration);
    }
    // Stable, so equal priorities keep their listed order: priorities 2, 1, 2 run as second,
    // first, third.
    std::stable_sort(pass.begin(), pass.end(), [](const auto* a, const auto* b) { return a->Priority < b->Priority; });
    for (const MigrationPriority* migration : pass) {
        try {
            if (_migrationStatusesHolder->GetStatus(migration->Type).completed) continue;
            Engine::Log::Info(migration->Type);
            migration->Create(_container)->Migrate();
            // Set only after Migrate returns, so a migration that throws is not marked completed.
            _migrationStatusesHolder->GetStatus(migration->Type).completed = true;
        } catch (const std::exception& e) {
            if (ErrorEvent.HasSubscribers()) ErrorEvent.Raise(std::string(e.what()));
            Engine::Application::Quit();
            throw;
        }
    }
}

}  // namespace Core::Data
