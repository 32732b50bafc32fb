#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "src/data/IDataHolder.h"
#include "src/data/IDataObserver.h"
#include "src/data/ILocalDataProvider.h"
#include "src/data/RegistryHolder.h"
#include "src/data/SaveWriter.h"
#include "src/data/ScheduledWrite.h"
#include "src/data/TypeExtensions.h"

namespace Core::Data {

// The holder of one saved record. Every use of Data schedules a save at the next update step; the save writes the
// record into the next of MaxBackups rotating slots unless it equals the copy kept from the last save. On first use
// the holder loads its newest slot, falling back to older slots and then to CreateDefault.
template <typename T>
class DataHolder : public IDataHolder {
public:
    DataHolder(std::shared_ptr<ILocalDataProvider> localDataProvider, std::shared_ptr<RegistryHolder> registryHolder,
               std::string folder = {})
        : _localDataProvider(std::move(localDataProvider)),
          _writer(registryHolder->WriterShared()),
          _registryHolder(std::move(registryHolder)),
          _folder(std::move(folder)),
          _typeName(TypeExtensions::FormattedName<T>()),
          _scheduledSave([this] {
              SaveInBackground();
              return true;
          }) {}

    // A save still pending (a holder left behind with its scene, or the application ending; a write that failed
    // included) is written now, or said to be lost.
    ~DataHolder() override {
        SavePending();  // also hears the outcome of a write still on its way, which names this holder
        _registryHolder->Remove(*this);
    }
    DataHolder(const DataHolder&) = delete;
    DataHolder& operator=(const DataHolder&) = delete;

    // The live record; change it in place or assign a new one. Every call schedules a save, reads included.
    T& Data() {
        EnsureLoaded();
        if (!BlockSave()) _scheduledSave.Schedule();
        return _data;
    }

    // Loads the newest slot unless that has happened; the installers call it right after construction, and a
    // derived holder's constructor may use Data, which loads first.
    void EnsureLoaded() {
        if (_loaded) return;
        _loaded = true;
        if (BlockLoad()) {
            _data = CreateDefault();
        } else {
            Load();
        }
    }

    // Writes now if the record changed since the last save, and waits for the file.
    virtual void Save() {
        EnsureLoaded();
        _writer->Flush();
        _writeFailed = false;
        if (_lastSavedData && _data == *_lastSavedData) return;
        const int slot = (_backupsIndex + 1) % MaxBackups();
        // A failed write (logged by the writer) leaves slot and copy alone, so the next use tries again and the
        // registry never names a slot that was not written.
        std::optional<T> copy = WriteSlot(slot);
        _writeFailed = !copy;
        if (_writeFailed) return;
        SaveBackupIndex(slot);
        Saved(std::move(*copy));
    }

    void Clear() override { Data() = CreateDefault(); }

    void SavePending() override {
        _writer->Flush();
        if (!_scheduledSave.Take()) return;
        TrySave();
        if (_writeFailed) Engine::Log::Error("The last changes of " + _typeName + " are lost: not written");
    }

    bool StageOwed() override {
        EnsureLoaded();
        _writer->Flush();
        _scheduledSave.Take();
        _staged.reset();
        if (_lastSavedData && _data == *_lastSavedData) return true;
        const int slot = (_backupsIndex + 1) % MaxBackups();
        try {
            if (std::optional<T> copy = WriteSlot(slot)) _staged = Staged{slot, std::move(*copy)};
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
        }
        return _staged.has_value();
    }

    std::optional<int> StagedSlot() const override {
        return _staged ? std::optional<int>(_staged->slot) : std::nullopt;
    }

    // The registry already names the slot.
    void CommitStaged() override {
        if (!_staged) return;
        _writeFailed = false;
        _backupsIndex = _staged->slot;
        Staged staged = std::move(*std::exchange(_staged, std::nullopt));
        Saved(std::move(staged.copy));
    }

    void DropStaged(bool revert) override {
        _staged.reset();
        // With nothing ever stored to go back to, the change is owed instead.
        if (revert && _lastSavedData) {
            _data = _localDataProvider->Clone(*_lastSavedData);
        } else {
            _scheduledSave.Schedule();
        }
    }

    // The slot registry this holder's record is listed in.
    IHoldersRegistry& Registry() const { return *_registryHolder; }

    void Attach(IDataObserver<T>& observer) {
        _observers.push_back(&observer);
        observer.Update(Data());
    }
    void Detach(IDataObserver<T>& observer) {
        std::erase(_observers, &observer);
        observer.Update(Data());
    }

    void Dispose() override {
        _registryHolder->Remove(*this);
        _observers.clear();
    }

    const std::string& Folder() const override { return _folder; }
    const std::string& TypeName() const override { return _typeName; }
    // The slot of the newest file.
    int BackupsIndex() const { return _backupsIndex; }

protected:
    virtual bool BlockSave() const { return false; }
    virtual bool BlockLoad() const { return BlockSave(); }
    virtual int MaxBackups() const { return 3; }
    virtual T CreateDefault() { return T{}; }
    // Why a record that decoded still cannot be used (empty when it can). Such a record counts as damaged: its file
    // is deleted and the holder falls back to older slots, then to the defaults, as for a file that does not decode.
    virtual std::string Damage(const T& /*record*/) { return {}; }

    // Checks the held record again once more is known about what it must fit (the board it is played on).
    void RecheckLoaded() {
        EnsureLoaded();
        const std::string why = Damage(_data);
        if (why.empty()) return;
        Engine::Log::Error(SlotPath(_backupsIndex) + " cannot be used: " + why);
        _localDataProvider->Delete<T>(PathType::Persistent, Postfix(_backupsIndex), _folder);
        Restore();
    }

    T Clone() { return _localDataProvider->Clone(_data); }

    void SaveBackupIndex(int slot) {
        _backupsIndex = slot;
        _registryHolder->SaveIndex(*this, slot);
    }

private:
    struct Staged {
        int slot;
        T copy;
    };

    // The record's text for a slot's file, and the copy read back from it, as a load of that file would give it.
    std::pair<SaveWriter::Write, T> Written(int slot) {
        Engine::JsonUtility::Json json;
        Engine::JsonUtility::Write(json, _data);
        T copy{};
        Engine::JsonUtility::Read(json, copy);
        return {[provider = _localDataProvider, type = _typeName, text = Engine::JsonUtility::Dump(json),
                 postfix = Postfix(slot),
                 folder = _folder] { return provider->SaveRecord(type, text, PathType::Persistent, postfix, folder); },
                std::move(copy)};
    }

    // The record's file in the slot, waited for; the copy, or none when the write failed.
    std::optional<T> WriteSlot(int slot) {
        std::pair<SaveWriter::Write, T> written = Written(slot);
        if (!_writer->WriteNow(std::move(written.first))) return std::nullopt;
        return std::move(written.second);
    }

    // The scheduled save: the file is written off the frame and named by the registry once it is on disk. One write
    // at a time: a change made meanwhile is saved when the write is heard back.
    void SaveInBackground() {
        EnsureLoaded();
        if (_inFlight) {
            _saveAfterFlight = true;
            return;
        }
        _writeFailed = false;
        if (_lastSavedData && _data == *_lastSavedData) return;
        const int slot = (_backupsIndex + 1) % MaxBackups();
        auto [write, copy] = Written(slot);
        _inFlight = true;
        _writer->Enqueue(std::move(write), [this, slot, copy = std::move(copy)](bool written) mutable {
            _inFlight = false;
            _writeFailed = !written;
            if (written) {
                SaveBackupIndex(slot);
                Saved(std::move(copy));
            } else {
                _scheduledSave.Owe();
            }
            if (std::exchange(_saveAfterFlight, false)) _scheduledSave.Schedule();
        });
    }

    void Saved(T copy) {
        _lastSavedData = std::move(copy);
        for (IDataObserver<T>* observer : std::vector(_observers)) observer->Update(_data);
    }

    std::string Postfix(int slot) const { return std::to_string(slot); }
    bool SlotExists(int slot) { return _localDataProvider->Exist<T>(PathType::Persistent, Postfix(slot), _folder); }
    // The slot's record and the copy kept as last saved, both read from the one parse of the file: the same copy
    // a clone through the record's text gives, without writing and parsing that text again, which for a record of
    // a hundred thousand entries cost more than the load itself.
    std::pair<T, T> LoadSlot(int slot) {
        std::pair<T, T> loaded;
        _localDataProvider->LoadRecord(
            _typeName, PathType::Persistent, Postfix(slot), _folder, [&loaded](std::string_view text) {
                const Engine::JsonUtility::Json json = Engine::JsonUtility::ParseObject(text);
                Engine::JsonUtility::Read(json, loaded.first);
                Engine::JsonUtility::Read(json, loaded.second);
            });
        if (const std::string why = Damage(loaded.first); !why.empty()) {
            _localDataProvider->Delete<T>(PathType::Persistent, Postfix(slot), _folder);
            throw std::runtime_error(SlotPath(slot) + " cannot be used: " + why);
        }
        return loaded;
    }
    void UseSlot(int slot) {
        auto [record, copy] = LoadSlot(slot);
        _data = std::move(record);
        _lastSavedData = std::move(copy);
    }
    std::string SlotPath(int slot) { return _localDataProvider->GetPath<T>(Postfix(slot), _folder); }

    void Load() {
        const int count = MaxBackups();
        _backupsIndex = ((_registryHolder->Add(*this) % count) + count) % count;
        // Whatever goes wrong here, the holder ends loaded: with the newest slot, an older one or the defaults.
        try {
            if (!SlotExists(_backupsIndex)) {
                StartFromDefaults();
                return;
            }
            UseSlot(_backupsIndex);
        } catch (...) {
            Engine::Log::Exception(std::current_exception());  // the store has deleted the damaged file
            Restore();
        }
    }

    // Older slots newest first: from slot 1 that is 0, then 2.
    void Restore() {
        const int count = MaxBackups();
        const int failed = _backupsIndex;
        for (int i = 1; i < count; ++i) {
            const int slot = (count + failed - i) % count;
            SaveBackupIndex(slot);
            try {
                if (!SlotExists(slot)) continue;
                UseSlot(slot);
                return;
            } catch (...) {
                Engine::Log::Exception(std::current_exception());
            }
        }
        SaveBackupIndex(0);
        StartFromDefaults();
    }

    void StartFromDefaults() {
        _lastSavedData.reset();
        _data = CreateDefault();
        TrySave();
        if (_writeFailed) _scheduledSave.Schedule();
    }

    // Loading must never stop the start-up: a failed first save is logged and retried at the next use.
    void TrySave() {
        try {
            Save();
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
        }
    }

    std::shared_ptr<ILocalDataProvider> _localDataProvider;
    std::shared_ptr<SaveWriter> _writer;
    std::shared_ptr<IHoldersRegistry> _registryHolder;
    std::vector<IDataObserver<T>*> _observers;
    std::string _folder;
    std::string _typeName;
    int _backupsIndex = 0;
    T _data{};
    std::optional<T> _lastSavedData;
    std::optional<Staged> _staged;  // written by a save together, waiting for the registry to name it
    bool _inFlight = false;         // a scheduled save's file is with the writer
    bool _saveAfterFlight = false;  // a save was asked for meanwhile
    bool _loaded = false;
    bool _writeFailed = false;  // the last Save could not write its file
    ScheduledWrite _scheduledSave;
};

}  // namespace Core::Data
