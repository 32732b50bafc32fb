/*
 * Loads the user id on construction and publishes it, then keeps the published id, the held record
 * and the stored file in step.
 */
#include "src/data/DBHolder.h"

#include "engine/core/Log.h"

namespace Core::Data {

DBHolder::DBHolder(std::shared_ptr<ILocalDataProvider> localDataProvider, std::shared_ptr<PublishedUserId> published)
    : _localDataProvider(std::move(localDataProvider)), _published(std::move(published)) {
    Load();
}

DBHolder::~DBHolder() {
    _published->Publish(std::nullopt);
}

void DBHolder::Load() {
    if (_localDataProvider->Exist<DBDto>()) {
        try {
            _data = _localDataProvider->Load<DBDto>();
        } catch (const std::exception& e) {
            // An unreadable record is replaced on disk by an empty one, as if none existed, so the
            // next start loads cleanly and the old id is gone.
            _data = {};
            _localDataProvider->Save(_data);
            Engine::Log::Exception(e);
        }
    } else {
        _data = {};
        _localDataProvider->Save(_data);
    }
    _published->Publish(_data.userId);
}

void DBHolder::SetUserId(const std::string& userId) {
    _data.userId = userId;
    _published->Publish(userId);
    _localDataProvider->Save(_data);
}

}  // namespace Core::Data
