#pragma once

namespace Core::Data {

// One upgrade step of the saved data, run once per device.
class IDataMigrate {
public:
    virtual ~IDataMigrate() = default;
    virtual void Migrate() = 0;
};

// Marks a migration of the first pass.
class IMigrationStatus : public IDataMigrate {};

}  // namespace Core::Data
