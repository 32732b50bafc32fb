/*
 * Keeps the table of which slot holds the newest copy of each record, found by type name plus
 * folder, and stores it as one file through the ordered writer. Add and SaveIndex change the table
 * in memory and schedule a write, so several changes before the next update step share one. A
 * group save instead stages each holder's file, writes the registry at once, and then commits or
 * drops the staged slots by that result. Positions in _indexes point into the registry vector, so
 * units are appended and not removed or reordered after Init.
 */
#include "src/data/RegistryHolder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Core::Data {

RegistryHolder::RegistryHolder(std::shared_ptr<ILocalDataProvider> localDataProvider)
    : _localDataProvider(std::move(localDataProvider)), _save([this] {
          WriteInBackground();
          // Handing the text to the writer counts as success here; a write that fails later is
          // owed again by the callback in WriteInBackground.
          return true;
      }) {
    Init();
}

RegistryHolder::~RegistryHolder() {
    SavePending();
}

void RegistryHolder::SavePending() {
    // Walks a copy, so a change to _holders during a holder's save cannot invalidate the loop.
    for (IDataHolder* holder : std::vector(_holders)) holder->SavePending();
    // Must come before Take: the outcome of a failed background write marks _save as owed, and
    // Take has to see that.
    _writer->Flush();
    if (!_save.Take()) return;
    try {
        if (Write()) return;
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
    Engine::Log::Error("The last slot changes of the save registry are lost: it could not be written");
}

void RegistryHolder::Init() {
    if (_localDataProvider->Exist<Registries>()) {
        try {
            _registries = _localDataProvider->Load<Registries>();
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
            _registries = {};
        }
    }
    // The game never writes a key twice; should a file do so, the first unit counts and the rest are dropped.
    std::vector<RegistryUnit> units;
    for (RegistryUnit& unit : _registries.registry) {
        // The position is the unit's place in the filtered list. Keys A, B, A give A at 0 and B at
        // 1, and the third unit is dropped because emplace finds A taken.
        if (_indexes.emplace(unit.type + unit.folder, units.size()).second) units.push_back(std::move(unit));
    }
    _registries.registry = std::move(units);
}

int RegistryHolder::Add(IDataHolder& holder) {
    if (std::find(_holders.begin(), _holders.end(), &holder) == _holders.end()) _holders.push_back(&holder);
    const std::string key = Key(holder);
    if (const auto found = _indexes.find(key); found != _indexes.end()) {
        return _registries.registry[found->second].backupIndex;
    }
    // The size before the push is the index the new unit gets.
    _indexes.emplace(key, _registries.registry.size());
    _registries.registry.push_back({0, holder.TypeName(), holder.Folder()});
    _save.Schedule();
    return 0;
}

void RegistryHolder::SaveIndex(IDataHolder& holder, int slot) {
    const auto found = _indexes.find(Key(holder));
    if (found == _indexes.end()) {
        Add(holder);
        // Recurses once at most, as Add has just entered the key.
        return SaveIndex(holder, slot);
    }
    _registries.registry[found->second].backupIndex = slot;
    _save.Schedule();
}

void RegistryHolder::Remove(IDataHolder& holder) {
    // Only the pointer goes. The unit stays, so a later holder with the same key gets its slot
    // back from Add.
    std::erase(_holders, &holder);
}

std::vector<IDataHolder*> RegistryHolder::GetHolderInstances(std::string_view typeName) const {
    std::vector<IDataHolder*> holders;
    for (IDataHolder* holder : _holders) {
        if (holder->TypeName() == typeName) holders.push_back(holder);
    }
    return holders;
}

bool RegistryHolder::SaveTogether(std::initializer_list<std::reference_wrapper<IDataHolder>> holders,
                                  Unstored unstored) {
    std::vector<IDataHolder*> list;
    for (IDataHolder& holder : holders) list.push_back(&holder);
    return SaveStaged(list, unstored);
}

bool RegistryHolder::SaveOwedTogether() {
    return SaveStaged(std::vector(_holders), Unstored::KeepOwed);
}

bool RegistryHolder::SaveStaged(std::span<IDataHolder* const> holders, Unstored unstored) {
    _writer->Flush();  // every slot moved by a write already on its way is known before the new ones are chosen
    bool staged = true;
    // StageOwed stands left of the && so that it runs for every holder, even after one has failed.
    for (IDataHolder* holder : holders) staged = holder->StageOwed() && staged;
    if (staged && NameStaged(holders)) {
        for (IDataHolder* holder : holders) holder->CommitStaged();
        return true;
    }
    for (IDataHolder* holder : holders) holder->DropStaged(unstored == Unstored::Revert);
    return false;
}

bool RegistryHolder::NameStaged(std::span<IDataHolder* const> holders) {
    std::vector<std::pair<std::size_t, int>> previous;
    for (IDataHolder* holder : holders) {
        const std::optional<int> slot = holder->StagedSlot();
        if (!slot) continue;
        Add(*holder);
        const std::size_t index = _indexes.find(Key(*holder))->second;
        // The old slot is noted before it is overwritten, for the rollback below.
        previous.emplace_back(index, _registries.registry[index].backupIndex);
        _registries.registry[index].backupIndex = *slot;
    }
    // The write below carries the whole table, so a scheduled one is no longer needed.
    _save.Take();
    try {
        if (Write()) return true;
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
    // The file still names the old slots; other slot changes that rode along are written at the next step.
    for (const auto& [index, slot] : previous) _registries.registry[index].backupIndex = slot;
    _save.Schedule();
    return false;
}

bool RegistryHolder::Write() {
    const std::string json = Engine::JsonUtility::ToJson(_registries);
    // The JSON is made on the calling thread and captured by value, so the writer's thread never
    // reads _registries.
    return _writer->WriteNow([provider = _localDataProvider, json] {
        return provider->SaveRecord(TypeExtensions::FormattedName<Registries>(), json, PathType::Persistent, {}, {});
    });
}

void RegistryHolder::WriteInBackground() {
    const std::string json = Engine::JsonUtility::ToJson(_registries);
    _writer->Enqueue(
        [provider = _localDataProvider, json] {
            return provider->SaveRecord(TypeExtensions::FormattedName<Registries>(), json, PathType::Persistent, {},
                                        {});
        },
        [this](bool written) {
            // Owe starts no wait of its own: the retry comes with the next Schedule or
            // SavePending, not at every step while the disk fails.
            if (!written) _save.Owe();
        });
}

}  // namespace Core::Data
