#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace Engine {

class TweenAwaiter;

// Restart plays every loop from the start; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

namespace Detail {

// The timeline shared by value tweens and sequences: delay, loops, callbacks, the liveness link and the tasks
// awaiting the end. Time is counted from creation, the delay included. Game code holds it only through the weak
// Tween and Sequence handles.
class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    void SetDelay(float seconds) { _delay = seconds > 0.0f ? seconds : 0.0f; }
    void SetLoops(int count, LoopType type);  // a negative count loops until killed
    void SetUnscaledTime(bool unscaled) { _unscaled = unscaled; }
    void SetEase(Ease ease) { _ease = ease; }
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }
    void SetLink(std::weak_ptr<bool> alive);

    bool UsesUnscaledTime() const { return _unscaled; }
    bool HasEnded() const { return _ended; }
    // Ended, or a part of a sequence that has reached its end in the current loop.
    bool IsFinished() const { return _ended || _atEnd; }
    bool IsNested() const { return _nested; }
    void MarkNested() { _nested = true; }
    int Loops() const { return _loops; }
    // Seconds from creation to the end: delay plus every loop (infinite for endless loops).
    float Span() const;
    // One loop, without the delay.
    virtual float Duration() const = 0;

    // A free-standing tween's frame: false once it has ended (completed, killed or its target gone).
    bool Step(float deltaSeconds);
    // Shows the state `seconds` after creation; a sequence drives its parts with this.
    void GoTo(float seconds);
    // Goes back to before the start, for a sequence loop that plays again.
    virtual void Rewind();
    // Ends the tween; with `complete` it first jumps to its end and completes as if it had played through.
    void Kill(bool complete);
    // Ends without callbacks; awaiting tasks go on at once.
    void Drop() { End(); }
    // Ends without callbacks and without resuming anything now: awaiting tasks notice at the next update step
    // (everything dropped at once, between tests).
    virtual void Abandon() { _ended = true; }
    bool IsLinkAlive() const;

    void AddAwaiter(TweenAwaiter& awaiter) { _awaiters.push_back(&awaiter); }
    void RemoveAwaiter(const TweenAwaiter& awaiter);

protected:
    // Shows `position` in [0, 1] of loop `loop`; a value tween applies its eased value here.
    virtual void Render(float position, int loop) = 0;
    // Called when play passes from one loop into the next, before the first render of the next.
    virtual void OnLoopChange(int /*previousLoop*/, int /*loop*/) {}
    // Called once when the tween has ended, whichever way.
    virtual void OnEnd() {}
    Ease EaseType() const { return _ease; }
    bool IsYoyo() const { return _loopType == LoopType::Yoyo; }
    bool HasRendered() const { return _rendered; }

private:
    void RenderEnd();
    void ShowLoop(float position, int loop);
    void Complete();
    void End();
    void WakeAwaiters();

    float _delay = 0.0f;
    float _elapsed = 0.0f;
    int _loops = 1;
    int _shownLoop = 0;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    bool _unscaled = false;
    bool _linked = false;
    bool _nested = false;
    bool _rendered = false;
    bool _atEnd = false;
    bool _ended = false;
    bool _completing = false;
    std::weak_ptr<bool> _link;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
    std::vector<TweenAwaiter*> _awaiters;
    std::vector<TweenAwaiter*>* _waking = nullptr;
};

}  // namespace Detail
}  // namespace Engine
