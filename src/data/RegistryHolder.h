#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "src/data/IHoldersRegistry.h"
#include "src/data/ILocalDataProvider.h"
#include "src/data/Registries.h"
#include "src/data/SaveWriter.h"
#include "src/data/ScheduledWrite.h"

namespace Core::Data {

// The slot registry: loads Registries.data once and rewrites it at the update step after a slot moves.
class RegistryHolder final : public IHoldersRegistry {
public:
    explicit RegistryHolder(std::shared_ptr<ILocalDataProvider> localDataProvider);
    // A registry write still pending is done now rather than lost.
    ~RegistryHolder() override;
    RegistryHolder(const RegistryHolder&) = delete;
    RegistryHolder& operator=(const RegistryHolder&) = delete;

    int Add(IDataHolder& holder) override;
    void SaveIndex(IDataHolder& holder, int slot) override;
    void Remove(IDataHolder& holder) override;
    std::vector<IDataHolder*> GetHolderInstances(std::string_view typeName) const override;
    // A load trusts the registry alone for the newest slot of each record, so its rename is the one moment a change
    // spanning several records (a purchase: the price and the goods) lands: a crash before it keeps every old
    // record, one after it every new one. When any record's file or the registry cannot be written, the registry
    // on disk still names every old slot, and the holders drop their staged writes as `unstored` says.
    bool SaveTogether(std::initializer_list<std::reference_wrapper<IDataHolder>> holders,
                      Unstored unstored = Unstored::Revert) override;
    bool SaveOwedTogether() override;

    // The ordered writer every holder of this registry writes through.
    SaveWriter& Writer() const { return *_writer; }
    const std::shared_ptr<SaveWriter>& WriterShared() const { return _writer; }
    // The live holders in the order they were added.
    const std::vector<IDataHolder*>& GetAllHolders() const { return _holders; }
    // Every save still owed by a live holder, then the registry's own, written now (the process is about to end).
    void SavePending();

private:
    static std::string Key(const IDataHolder& holder) { return holder.TypeName() + holder.Folder(); }
    void Init();
    // Waits for the file; false when it could not be written (the writer has logged why).
    bool Write();
    // The scheduled write: the file's text goes to the writer, and a failure is owed to the next request.
    void WriteInBackground();
    // Points the holders' units at their staged slots and writes the registry; undone when that write fails.
    bool NameStaged(std::span<IDataHolder* const> holders);
    bool SaveStaged(std::span<IDataHolder* const> holders, Unstored unstored);

    std::shared_ptr<ILocalDataProvider> _localDataProvider;
    std::shared_ptr<SaveWriter> _writer = std::make_shared<SaveWriter>();
    std::map<std::string, std::size_t, std::less<>> _indexes;
    std::vector<IDataHolder*> _holders;
    Registries _registries;
    ScheduledWrite _save;
};

}  // namespace Core::Data
