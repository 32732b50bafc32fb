/*
 * Loads the stored user id on construction, mirrors it into one process-wide optional that key
 * selection reads, and updates both on SetUserId.
 */
#include "src/data/DBHolder.h"

#include "engine/core/Log.h"

namespace Core::Data {

DBHolder::DBHolder(std::shared_ptr<ILocalDataProvider> localDataProvider)
    : _localDataProvider(std::move(localDataProvider)) {
    Load();
}

DBHolder::~DBHolder() {
    Published().reset();
}

std::optional<std::string>& DBHolder::Published() {
    static std::optional<std::string> userId;
    return userId;
}

void DBHolder::Load() {
    if (_localDataProvider->Exist<DBDto>()) {
        try {
            _data = _localDataProvider->Load<DBDto>();
        } catch (const std::exception& e) {
            // An unreadable record is replaced on disk by an empty one; the id then published is
            // an empty string, for which GetPassPhraseType picks the device key.
            _data = {};
            _localDataProvider->Save(_data);
            Engine::Log::Exception(e);
        }
    } else {
        _data = {};
        _localDataProvider->Save(_data);
    }
    Published() = _data.userId;
}

void DBHolder::SetUserId(const std::string& userId) {
    _data.userId = userId;
    Published() = userId;
    _localDataProvider->Save(_data);
}

}  // namespace Core::Data
