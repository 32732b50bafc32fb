#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace Engine::Ads {

// An event of the ad network. Unlike the game's events it is raised on the network's own thread while the game
// subscribes on the main thread, so the list is guarded; handlers run outside the lock, on the raising thread, and
// a handler that was removed while a raise was under way may still be called by it. Subscribing gives the same
// scoped subscription as the game's events: the handler stays until the subscription is reset or goes, whichever
// of event and subscriber goes first.
template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    ScopedSubscription Subscribe(Handler handler) {
        return ScopedSubscription(_handlers, _handlers->Add(std::move(handler)));
    }
    bool HasSubscribers() const { return _handlers->Count() > 0; }

    void Raise(const Args&... args) const {
        for (const Handler& handler : _handlers->Snapshot()) handler(args...);
    }

private:
    class Handlers final : public EventHandlers {
    public:
        std::uint64_t Add(Handler handler) {
            std::lock_guard lock(_mutex);
            _entries.push_back({++_lastId, std::move(handler)});
            return _lastId;
        }
        // The handler is destroyed outside the lock, as what it holds may reach this event again.
        void Remove(std::uint64_t id) override {
            Handler removed;
            std::lock_guard lock(_mutex);
            const auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
            if (it == _entries.end()) return;
            removed = std::move(it->handler);
            _entries.erase(it);
        }
        std::size_t Count() const {
            std::lock_guard lock(_mutex);
            return _entries.size();
        }
        std::vector<Handler> Snapshot() const {
            std::lock_guard lock(_mutex);
            std::vector<Handler> handlers;
            handlers.reserve(_entries.size());
            for (const Entry& entry : _entries) handlers.push_back(entry.handler);
            return handlers;
        }

    private:
        struct Entry {
            std::uint64_t id;
            Handler handler;
        };

        mutable std::mutex _mutex;
        std::vector<Entry> _entries;
        std::uint64_t _lastId = 0;
    };

    // Shared with the subscriptions, which hold it weakly.
    std::shared_ptr<Handlers> _handlers = std::make_shared<Handlers>();
};

}  // namespace Engine::Ads
