#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/CancellationToken.h"
#include "engine/tween/TweenAwaiter.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class Sequence;

// What tweens and sequences share. A handle is weak: once its tween has ended every call does nothing and
// IsActive() is false, so a handle may be kept and used at any time. Setters return the handle for chaining.
template <typename Self>
class TweenHandle {
public:
    // Waits this long before starting; the start value is read when the delay is over.
    Self& SetDelay(float seconds) {
        return With([&](Detail::TweenCore& c) { c.SetDelay(seconds); });
    }
    // Plays `count` times in all (-1: until killed).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return With([&](Detail::TweenCore& c) { c.SetLoops(count, type); });
    }
    // Counts real time (goes on through pauses) instead of game time.
    Self& SetUpdate(bool unscaledTime) {
        return With([&](Detail::TweenCore& c) { c.SetUnscaledTime(unscaledTime); });
    }
    // Once, when it has played through (or is killed with complete = true); not when killed otherwise.
    Self& OnComplete(std::function<void()> callback) {
        return With([&](Detail::TweenCore& c) { c.SetOnComplete(std::move(callback)); });
    }
    // After every frame that changed the value.
    Self& OnUpdate(std::function<void()> callback) {
        return With([&](Detail::TweenCore& c) { c.SetOnUpdate(std::move(callback)); });
    }
    // Ties the tween to an object (Liveness::LivenessToken()): once the object is dead the tween stops silently.
    Self& SetLink(std::weak_ptr<bool> alive) {
        return With([&](Detail::TweenCore& c) { c.SetLink(std::move(alive)); });
    }

    // Stops the tween; with complete = true it first jumps to its end and completes.
    void Kill(bool complete = false) const {
        if (const auto core = _core.lock()) core->Kill(complete);
    }
    bool IsActive() const {
        const auto core = _core.lock();
        return core && !core->HasEnded();
    }
    // co_await handle.AwaitCompletion() in a Task resumes when the tween ends, whichever way.
    TweenAwaiter AwaitCompletion(CancellationToken token = {}) const {
        return TweenAwaiter(_core.lock(), std::move(token));
    }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Detail::TweenCore> core) : _core(std::move(core)) {}
    std::shared_ptr<Detail::TweenCore> Lock() const { return _core.lock(); }

private:
    friend class Sequence;
    template <typename Change>
    Self& With(Change change) {
        if (const auto core = _core.lock()) change(*core);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<Detail::TweenCore> _core;
};

}  // namespace Engine
