#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using SubscriptionId = std::uint64_t;

// Multicast notification. A raise calls the handlers that were subscribed when it began, in subscription order;
// a handler removed during the raise is still called in it, one added during it is not.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Handler handler) {
        const SubscriptionId id = ++_lastId;
        auto next = Copy();
        next->push_back({id, std::make_shared<Handler>(std::move(handler))});
        _handlers = std::move(next);
        return id;
    }

    // Removes one subscription; unknown ids are ignored.
    void Unsubscribe(SubscriptionId id) {
        auto next = Copy();
        std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
        _handlers = std::move(next);
    }

    void Clear() { _handlers.reset(); }

    bool HasSubscribers() const { return _handlers && !_handlers->empty(); }
    std::size_t SubscriberCount() const { return _handlers ? _handlers->size() : 0; }

    // Arguments are passed as lvalues to every handler, so handlers see the same values.
    template <typename... Passed>
    void Raise(Passed&&... args) const {
        const auto snapshot = _handlers;  // copy-on-write list: changes during the raise make a new list
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) (*entry.handler)(args...);
    }

private:
    struct Entry {
        SubscriptionId id;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<List> Copy() const { return _handlers ? std::make_shared<List>(*_handlers) : std::make_shared<List>(); }

    std::shared_ptr<const List> _handlers;  // shared so a raise in progress keeps its snapshot alive
    SubscriptionId _lastId = 0;
};

// Unsubscribes when it goes out of scope; for subscribers whose lifetime is a C++ scope or an object.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <typename... Args>
    ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : _unsubscribe([&event, id = event.Subscribe(std::move(handler))] { event.Unsubscribe(id); }) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, {});
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }

    void Reset() {
        if (_unsubscribe) std::exchange(_unsubscribe, {})();
    }

private:
    std::function<void()> _unsubscribe;
};

}  // namespace Engine
