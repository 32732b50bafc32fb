#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "src/data/IDataHolder.h"

namespace Core::Data {

// The newest backup slot of every holder, kept in one file.
class IHoldersRegistry {
public:
    virtual ~IHoldersRegistry() = default;

    // Lists the holder and returns the newest slot recorded for its record (0 for a record not seen before).
    virtual int Add(IDataHolder& holder) = 0;
    virtual void SaveIndex(IDataHolder& holder, int slot) = 0;
    virtual void Remove(IDataHolder& holder) = 0;
    virtual std::vector<IDataHolder*> GetHolderInstances(std::string_view typeName) const = 0;
    // What a change saved together becomes when it could not be stored: undone (a purchase: nothing taken, nothing
    // given), or kept and owed to the next step's saves (a win stays won).
    enum class Unstored { Revert, KeepOwed };
    // Writes the holders' owed changes now, then the registry once, naming the new slots of all of them or of none;
    // false when a write failed.
    virtual bool SaveTogether(std::initializer_list<std::reference_wrapper<IDataHolder>> holders,
                              Unstored unstored = Unstored::Revert) = 0;
    // Every live holder's owed change at once, as SaveTogether with KeepOwed: a board operation and the booster
    // that paid for it land in one registry write.
    virtual bool SaveOwedTogether() = 0;
};

}  // namespace Core::Data
