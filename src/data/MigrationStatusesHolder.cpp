/*
 * Keeps the completion state of migrations as one saved record, looked up by class name. GetStatus
 * hands out a reference into the list, so a caller changes the state in place.
 */
#include "src/data/MigrationStatusesHolder.h"

#include <algorithm>

namespace Core::Data {

MigrationStatusesHolder::MigrationStatusesHolder(std::shared_ptr<ILocalDataProvider> localDataProvider,
                                                 std::shared_ptr<RegistryHolder> registryHolder)
    : DataHolder(localDataProvider, std::move(registryHolder)), _localDataProvider(std::move(localDataProvider)) {}

MigrationStatuses MigrationStatusesHolder::CreateDefault() {
    return {std::make_shared<std::vector<MigrationStatus>>()};
}

MigrationStatus& MigrationStatusesHolder::GetStatus(const std::string& type) {
    auto& statuses = Data().statuses;
    // A null list is replaced first, because the search below dereferences it.
    if (!statuses) statuses = std::make_shared<std::vector<MigrationStatus>>();
    const auto found = std::find_if(statuses->begin(), statuses->end(),
                                    [&type](const MigrationStatus& status) { return status.type == type; });
    if (found != statuses->end()) return *found;
    // A new list one longer, so the copy kept from the last save still tells the change.
    auto longer = std::make_shared<std::vector<MigrationStatus>>(*statuses);
    longer->push_back({false, type});
    statuses = std::move(longer);
    return statuses->back();
}

bool MigrationStatusesHolder::FileExists() {
    // Loading comes before the slot number and folder are read to build the file's name.
    EnsureLoaded();
    return _localDataProvider->Exist<MigrationStatuses>(PathType::Persistent, std::to_string(BackupsIndex()), Folder());
}

}  // namespace Core::Data
