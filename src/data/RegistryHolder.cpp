/*
 * Maps each record, keyed by type name plus folder, to its newest backup slot and saves the whole
 * map as one file. The index map holds positions in the unit list, so units must not be erased or
 * reordered once Init has run. Add and SaveIndex change memory and schedule a write, while
 * SavePending and SaveTogether write directly, after the holders have had their turn.
 */
#include "src/data/RegistryHolder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Core::Data {

RegistryHolder::RegistryHolder(std::shared_ptr<ILocalDataProvider> localDataProvider)
    : _localDataProvider(std::move(localDataProvider)), _save([this] { return Write(); }) {
    Init();
}

// Holders still listed are called here through raw pointers, so each must be removed before it is
// destroyed.
RegistryHolder::~RegistryHolder() {
    SavePending();
}

void RegistryHolder::SavePending() {
    // Walks a copy, as a holder's save may add to or remove from the list. The registry's own turn
    // comes after, so slot changes made by these saves are included.
    for (IDataHolder* holder : std::vector(_holders)) holder->SavePending();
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
            // Starting empty makes Add answer 0 for records as if they were new.
            _registries = {};
        }
    }
    // The game never writes a key twice; should a file do so, the first unit counts and the rest are dropped.
    std::vector<RegistryUnit> units;
    for (RegistryUnit& unit : _registries.registry) {
        // The position counts kept units, not those in the file: keys a, b, a, c give a 0, b 1 and
        // c 2.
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
    // The size before the append is the position the new unit will take.
    _indexes.emplace(key, _registries.registry.size());
    _registries.registry.push_back({0, holder.TypeName(), holder.Folder()});
    _save.Schedule();
    return 0;
}

void RegistryHolder::SaveIndex(IDataHolder& holder, int slot) {
    const auto found = _indexes.find(Key(holder));
    if (found == _indexes.end()) {
        Add(holder);
        // Add has just inserted the key, so this second call finds it and goes no deeper.
        return SaveIndex(holder, slot);
    }
    _registries.registry[found->second].backupIndex = slot;
    _save.Schedule();
}

void RegistryHolder::Remove(IDataHolder& holder) {
    // Only the pointer goes; the unit stays, so adding the same record again returns its last
    // slot.
    std::erase(_holders, &holder);
}

std::vector<IDataHolder*> RegistryHolder::GetHolderInstances(std::string_view typeName) const {
    std::vector<IDataHolder*> holders;
    for (IDataHolder* holder : _holders) {
        if (holder->TypeName() == typeName) holders.push_back(holder);
    }
    return holders;
}

bool RegistryHolder::SaveTogether(std::initializer_list<std::reference_wrapper<IDataHolder>> holders) {
    bool written = true;
    // SaveOwed stands left of the && so that later holders are still saved after one has failed.
    for (IDataHolder& holder : holders) written = holder.SaveOwed() && written;
    if (!written) return false;
    _save.Take();
    try {
        if (Write()) return true;
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
    // The owed write was taken above, so it is scheduled again to keep the new slots from being
    // forgotten.
    _save.Schedule();
    return false;
}

bool RegistryHolder::Write() {
    return _localDataProvider->Save(_registries);
}

}  // namespace Core::Data
