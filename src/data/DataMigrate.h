#pragma once

#include <string>

#include "src/data/IDataMigrate.h"
#include "src/data/TypeExtensions.h"

namespace Core::Data {

// Base of a migration of the records of type TData, to the given version.
template <typename TData>
class DataMigrate : public IDataMigrate {
public:
    explicit DataMigrate(int version) : _version(version), _dataType(TypeExtensions::FormattedName<TData>()) {}

    int Version() const { return _version; }
    // The file-name stem of the records it changes.
    const std::string& DataType() const { return _dataType; }

private:
    int _version;
    std::string _dataType;
};

}  // namespace Core::Data
