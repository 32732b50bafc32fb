#pragma once

#include "src/data/DataHolder.h"
#include "src/data/MigrationStatuses.h"

namespace Core::Data {

class MigrationStatusesHolder final : public DataHolder<MigrationStatuses> {
public:
    MigrationStatusesHolder(std::shared_ptr<ILocalDataProvider> localDataProvider,
                            std::shared_ptr<RegistryHolder> registryHolder);

    // The status of the named migration, added as not completed when it is new. The reference lasts until the
    // next GetStatus.
    MigrationStatus& GetStatus(const std::string& type);
    // Whether the newest slot's file is on disk.
    bool FileExists();

protected:
    MigrationStatuses CreateDefault() override;

private:
    std::shared_ptr<ILocalDataProvider> _localDataProvider;
};

}  // namespace Core::Data
