#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine::Ads {

// An event of the ad network. Unlike the game's events it is raised on the network's own thread while the game
// subscribes on the main thread, so the list is guarded; handlers run outside the lock, on the raising thread, and
// a handler that was removed while a raise was under way may still be called by it. A subscriber is known by its
// owner, so one call removes everything it added.
template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    void Subscribe(const void* owner, Handler handler) {
        std::lock_guard lock(_mutex);
        _handlers.push_back({owner, std::move(handler)});
    }
    void Unsubscribe(const void* owner) {
        std::lock_guard lock(_mutex);
        std::erase_if(_handlers, [owner](const Entry& entry) { return entry.owner == owner; });
    }
    bool HasSubscribers() const {
        std::lock_guard lock(_mutex);
        return !_handlers.empty();
    }

    void Raise(const Args&... args) const {
        std::vector<Entry> snapshot;
        {
            std::lock_guard lock(_mutex);
            snapshot = _handlers;
        }
        for (const Entry& entry : snapshot) entry.handler(args...);
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };

    mutable std::mutex _mutex;
    std::vector<Entry> _handlers;
};

}  // namespace Engine::Ads
