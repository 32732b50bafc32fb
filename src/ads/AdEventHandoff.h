#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/services/ads/AdEvent.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/SwitchToMainThread.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

namespace Modules::Ads::Formats {

// The SDK raises its events on its own thread. A controller subscribes to its ad's events here, and the handlers made
// here touch nothing there: they carry the event's arguments to the main thread and run the controller's handler
// there, only while the controller lives and the subscription they belong to stands. Ending the subscription drops
// the events of it already on their way, so a controller that let go of its ad (and lives on) hears nothing more
// of it.
class AdEventHandoff {
public:
    // Subscriptions made from now on belong to a new subscription; the earlier one ends.
    void Begin() { _current = std::make_unique<Subscription>(); }
    // Ends the current subscription: its handlers leave their events, and its events still on their way are dropped.
    void End() { _current.reset(); }

    // Runs `work` on the owner at the next update step of the frame loop.
    template <typename... Args, typename Owner, typename Work>
    void Posted(Engine::Ads::AdEvent<Args...>& event, Owner& owner, Work work) {
        Keep(event.Subscribe(PostedCallback(owner, std::move(work))));
    }

    // Runs `work` on the owner on the main thread: at once when already there, else at the next update step.
    template <typename... Args, typename Owner, typename Work>
    void Continued(Engine::Ads::AdEvent<Args...>& event, Owner& owner, Work work) {
        Keep(event.Subscribe(ContinuedCallback(owner, std::move(work))));
    }

    // A callback of the current subscription that runs `work` on the owner on the main thread.
    template <typename Owner, typename Work>
    auto ContinuedCallback(Owner& owner, Work work) {
        return [standing = Standing(), owner = Engine::WeakRef<Owner>(&owner), work](const auto&... args) {
            ContinueOnMainThread(standing, owner, work, args...).Forget();
        };
    }

    // A callback of the current subscription that runs `work` on the owner at the next update step.
    template <typename Owner, typename Work>
    auto PostedCallback(Owner& owner, Work work) {
        return [standing = Standing(), owner = Engine::WeakRef<Owner>(&owner), work](const auto&... args) {
            Engine::TaskScheduler::Instance().Post([standing, owner, work, ... args = args] {
                if (standing && owner) std::invoke(work, *owner.Get(), args...);
            });
        };
    }

    // Runs `handler` where the event is raised: for handlers that touch no state of the game.
    template <typename... Args, typename Handler>
    void Direct(Engine::Ads::AdEvent<Args...>& event, Handler handler) {
        Keep(event.Subscribe(std::move(handler)));
    }

    // Waits the retry wait on game time (standing still while the game is paused), then runs `work` if the
    // owner still lives.
    template <typename Owner, typename Work>
    static void AfterRetryWait(Owner& owner, Work work) {
        RetryAfterWait(Engine::WeakRef<Owner>(&owner), std::move(work)).Forget();
    }
    static constexpr int RetryWaitMs = 1500;

private:
    // The subscriptions made since Begin; its liveness is what the handed-off work checks on the main thread.
    struct Subscription final : Engine::Liveness {
        std::vector<Engine::ScopedSubscription> subscriptions;
    };

    Engine::WeakRef<Subscription> Standing() { return Current(); }
    void Keep(Engine::ScopedSubscription subscription) { Current()->subscriptions.push_back(std::move(subscription)); }
    Subscription* Current() {
        if (!_current) Begin();
        return _current.get();
    }

    template <typename Owner, typename Work, typename... Args>
    static Engine::Task<> ContinueOnMainThread(Engine::WeakRef<Subscription> standing, Engine::WeakRef<Owner> owner,
                                               Work work, Args... args) {
        co_await Engine::SwitchToMainThread();
        if (standing && owner) std::invoke(work, *owner.Get(), args...);
    }

    template <typename Owner, typename Work>
    static Engine::Task<> RetryAfterWait(Engine::WeakRef<Owner> owner, Work work) {
        co_await Engine::Delay(RetryWaitMs, Engine::DelayType::Game);
        if (owner) std::invoke(work, *owner.Get());
    }

    std::unique_ptr<Subscription> _current;
};

// Calls a show request's callback when there is one.
template <typename Callback, typename Status>
void Answer(const Callback& callback, Status status) {
    if (callback) callback(status);
}

}  // namespace Modules::Ads::Formats
