#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/WeakRef.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/SwitchToMainThread.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

namespace Modules::Ads::Formats {

// The SDK raises its events on its own thread. A controller's handlers, made here, touch nothing there: they carry
// the event's arguments to the main thread and run the controller's handler there, only while the controller lives
// and the subscription they belong to stands. So an event already on its way when the controller unsubscribed from
// its ad (or went away) does nothing.
class AdEventHandoff {
public:
    // Handlers made from now on belong to a new subscription; the earlier ones keep standing.
    void Begin() { _standing = std::make_shared<bool>(true); }
    // The current subscription's handlers stop; events of it still on their way are dropped.
    void End() {
        if (_standing) *_standing = false;
    }

    // Posts the work to the next update step of the frame loop.
    template <typename Owner, typename Work>
    auto Posted(Owner& owner, Work work) const {
        return [owner = Engine::WeakRef<Owner>(&owner), standing = _standing, work](const auto&... args) {
            Engine::TaskScheduler::Instance().Post([owner, standing, work, ... args = args] {
                if (Stands(standing) && owner) std::invoke(work, *owner.Get(), args...);
            });
        };
    }

    // Continues on the main thread: at once when already there, else at the next update step.
    template <typename Owner, typename Work>
    auto Continued(Owner& owner, Work work) const {
        return [owner = Engine::WeakRef<Owner>(&owner), standing = _standing, work](const auto&... args) {
            ContinueOnMainThread(owner, standing, work, args...).Forget();
        };
    }

    // Waits the retry wait on game time (standing still while the game is paused), then runs `work` if the
    // owner still lives.
    template <typename Owner, typename Work>
    static void AfterRetryWait(Owner& owner, Work work) {
        RetryAfterWait(Engine::WeakRef<Owner>(&owner), std::move(work)).Forget();
    }
    static constexpr int RetryWaitMs = 1500;

private:
    static bool Stands(const std::shared_ptr<bool>& standing) { return !standing || *standing; }

    template <typename Owner, typename Work, typename... Args>
    static Engine::Task<> ContinueOnMainThread(Engine::WeakRef<Owner> owner, std::shared_ptr<bool> standing, Work work,
                                               Args... args) {
        co_await Engine::SwitchToMainThread();
        if (Stands(standing) && owner) std::invoke(work, *owner.Get(), args...);
    }

    template <typename Owner, typename Work>
    static Engine::Task<> RetryAfterWait(Engine::WeakRef<Owner> owner, Work work) {
        co_await Engine::Delay(RetryWaitMs, Engine::DelayType::Game);
        if (owner) std::invoke(work, *owner.Get());
    }

    std::shared_ptr<bool> _standing;
};

// Calls a show request's callback when there is one.
template <typename Callback, typename Status>
void Answer(const Callback& callback, Status status) {
    if (callback) callback(status);
}

}  // namespace Modules::Ads::Formats
