#pragma once

#include <optional>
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
    // A save together with other records, in steps. Stage: the owed change is written into the next slot's file,
    // which the registry does not name yet; false when that write failed. Then either every staged slot is named
    // and committed, or each holder drops its staged write: back to the record as last saved, or keeping the change
    // owed for the next step's save.
    virtual bool StageOwed() = 0;
    // The slot written by the last stage; none when the record had nothing to write.
    virtual std::optional<int> StagedSlot() const = 0;
    virtual void CommitStaged() = 0;
    virtual void DropStaged(bool revert) = 0;
};

}  // namespace Core::Data
