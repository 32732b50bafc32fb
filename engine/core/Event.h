#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// What a subscription needs of its event's handler list, whatever the handlers' arguments.
class EventHandlers {
public:
    virtual ~EventHandlers() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

// The one way to stay subscribed: the handler stays until this goes out of scope or is reset. It holds its event
// weakly, so it may outlive the event, and the event may outlive it.
class [[nodiscard]] ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(std::weak_ptr<EventHandlers> handlers, std::uint64_t id)
        : _handlers(std::move(handlers)), _id(id) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept
        : _handlers(std::exchange(other._handlers, {})), _id(other._id) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _handlers = std::exchange(other._handlers, {});
            _id = other._id;
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }

    void Reset() {
        if (const auto handlers = std::exchange(_handlers, {}).lock()) handlers->Remove(_id);
    }

private:
    std::weak_ptr<EventHandlers> _handlers;
    std::uint64_t _id = 0;
};

// Multicast notification. A raise calls the handlers that were subscribed when it began, in subscription order;
// a handler removed during the raise is still called in it, one added during it is not.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ScopedSubscription Subscribe(Handler handler) {
        if (!_handlers) _handlers = std::make_shared<Handlers>();
        return ScopedSubscription(_handlers, _handlers->Add(std::move(handler)));
    }

    // Removes every handler; their subscriptions then let go of nothing.
    void Clear() {
        if (_handlers) _handlers->RemoveAll();
    }

    bool HasSubscribers() const { return SubscriberCount() > 0; }
    std::size_t SubscriberCount() const { return _handlers ? _handlers->Count() : 0; }

    // Arguments are passed as lvalues to every handler, so handlers see the same values.
    template <typename... Passed>
    void Raise(Passed&&... args) const {
        if (!_handlers) return;
        // Held here so that a handler may destroy the event's owner during the raise.
        const std::shared_ptr<Handlers> handlers = _handlers;
        handlers->Raise(args...);
    }

private:
    // Handlers are kept in place during a raise: a removal only marks its entry, and marked entries are dropped
    // once no raise is running. A deque keeps the running handler where it is when one is added.
    class Handlers final : public EventHandlers {
    public:
        std::uint64_t Add(Handler handler) {
            _entries.push_back({++_lastId, std::move(handler), 0});
            return _lastId;
        }

        void Remove(std::uint64_t id) override {
            const auto it = std::find_if(_entries.begin(), _entries.end(),
                                         [id](const Entry& entry) { return entry.id == id && entry.removedAt == 0; });
            if (it == _entries.end()) return;
            it->removedAt = ++_removals;
            Compact();
        }

        void RemoveAll() {
            for (Entry& entry : _entries)
                if (entry.removedAt == 0) entry.removedAt = ++_removals;
            Compact();
        }

        std::size_t Count() const {
            return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                          [](const Entry& entry) { return entry.removedAt == 0; }));
        }

        template <typename... Passed>
        void Raise(Passed&... args) {
            const std::size_t count = _entries.size();
            const std::uint64_t removedBefore = _removals;
            const RaiseScope scope(*this);
            for (std::size_t i = 0; i < count; ++i) {
                Entry& entry = _entries[i];
                if (entry.removedAt != 0 && entry.removedAt <= removedBefore) continue;
                entry.handler(args...);
            }
        }

    private:
        struct Entry {
            std::uint64_t id;
            Handler handler;
            std::uint64_t removedAt;  // 0 while subscribed, else the removal's number
        };

        class RaiseScope {
        public:
            explicit RaiseScope(Handlers& handlers) : _handlers(handlers) { ++_handlers._raising; }
            RaiseScope(const RaiseScope&) = delete;
            RaiseScope& operator=(const RaiseScope&) = delete;
            ~RaiseScope() {
                --_handlers._raising;
                _handlers.Compact();
            }

        private:
            Handlers& _handlers;
        };

        // The dropped handlers are destroyed only once the list is whole again: one that holds a subscription to
        // this event (a handler that ends itself) lets go of it from its destructor.
        void Compact() {
            if (_raising != 0) return;
            std::vector<Handler> dropped;
            for (Entry& entry : _entries)
                if (entry.removedAt != 0) dropped.push_back(std::move(entry.handler));
            std::erase_if(_entries, [](const Entry& entry) { return entry.removedAt != 0; });
        }

        std::deque<Entry> _entries;
        std::uint64_t _lastId = 0;
        std::uint64_t _removals = 0;
        int _raising = 0;
    };

    std::shared_ptr<Handlers> _handlers;  // shared with the subscriptions, which hold it weakly
};

}  // namespace Engine
