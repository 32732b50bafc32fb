#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace Core::Data {

// The user id the user-id store has published, read by the key provider to choose and derive the user key. One per
// data system, owned by its container; the save writer's thread reads it while the main thread may publish.
class PublishedUserId {
public:
    // None while no user-id store is live.
    std::optional<std::string> Get() const {
        const std::lock_guard lock(_mutex);
        return _userId;
    }
    void Publish(std::optional<std::string> userId) {
        const std::lock_guard lock(_mutex);
        _userId = std::move(userId);
    }

private:
    mutable std::mutex _mutex;
    std::optional<std::string> _userId;
};

}  // namespace Core::Data
