#pragma once

#include <string>

namespace Core::Data {

// A holder as the slot registry sees it.
class IDataHolder {
public:
    virtual ~IDataHolder() = default;

    // The prefix folder of the holder's files; empty for none.
    virtual const std::string& Folder() const = 0;
    // The file-name stem and registry key of the record type.
    virtual const std::string& TypeName() const = 0;
    // Back to the record's defaults (saved at the next update step).
    virtual void Clear() = 0;
    // Leaves the registry's list of live holders and drops the observers.
    virtual void Dispose() = 0;
    // Writes now a save still owed (scheduled, or failed before), or says that it is lost.
    virtual void SavePending() = 0;
    // Writes now a save still owed; false when the write failed, which stays owed and is tried again next step.
    virtual bool SaveOwed() = 0;
};

}  // namespace Core::Data
