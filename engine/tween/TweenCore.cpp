#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenAwaiter.h"

namespace Engine::Detail {
namespace {
// A callback that throws is logged; the tween and the others go on.
void Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    const auto call = callback;  // the callback may replace itself
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}
}  // namespace

TweenCore::~TweenCore() = default;

void TweenCore::SetLoops(int count, LoopType type) {
    _loops = count < 0 ? -1 : std::max(count, 1);
    _loopType = type;
}

void TweenCore::SetLink(std::weak_ptr<bool> alive) {
    _link = std::move(alive);
    _linked = true;
}

bool TweenCore::IsLinkAlive() const {
    if (!_linked) return true;
    const auto alive = _link.lock();
    return alive && *alive;
}

float TweenCore::Span() const {
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _delay + Duration() * static_cast<float>(_loops);
}

bool TweenCore::Step(float deltaSeconds) {
    if (_ended) return false;
    if (!IsLinkAlive()) {
        End();
        return false;
    }
    _elapsed += deltaSeconds;
    GoTo(_elapsed);
    return !_ended;
}

void TweenCore::GoTo(float seconds) {
    if (_ended) return;
    const float local = seconds - _delay;
    if (local < 0.0f) {
        if (_rendered) ShowLoop(0.0f, 0);  // a sequence playing backwards went back over the start
        _atEnd = false;
        return;
    }
    const float duration = Duration();
    if (_loops >= 0 && local >= duration * static_cast<float>(_loops)) {
        if (_atEnd) return;
        RenderEnd();
        if (!_ended) Complete();
        return;
    }
    _atEnd = false;
    if (duration <= 0.0f) {
        ShowLoop(1.0f, 0);
        return;
    }
    const int loop = static_cast<int>(local / duration);
    ShowLoop((local - static_cast<float>(loop) * duration) / duration, loop);
}

void TweenCore::Rewind() {
    if (_rendered && !_ended) ShowLoop(0.0f, 0);
    _atEnd = false;
}

void TweenCore::Kill(bool complete) {
    if (_ended || _completing) return;  // an OnUpdate that kills again while the end is shown must not start over
    if (complete && IsLinkAlive()) {
        _completing = true;
        if (!_atEnd) {
            RenderEnd();
            if (!_ended) Complete();
        }
        _completing = false;
        if (_ended) return;
    }
    End();
}

void TweenCore::RemoveAwaiter(const TweenAwaiter& awaiter) {
    std::erase(_awaiters, &awaiter);
    if (!_waking) return;
    for (TweenAwaiter*& waking : *_waking)
        if (waking == &awaiter) waking = nullptr;
}

void TweenCore::RenderEnd() {
    const int lastLoop = _loops < 0 ? _shownLoop : _loops - 1;
    ShowLoop(1.0f, lastLoop);
}

void TweenCore::ShowLoop(float position, int loop) {
    // Every loop passed over gets its end (a sequence fires its callbacks), even when one frame spans several.
    for (; _shownLoop < loop && !_ended; ++_shownLoop) OnLoopChange(_shownLoop, _shownLoop + 1);
    if (_ended) return;
    _shownLoop = loop;
    _rendered = true;
    const bool backwards = _loopType == LoopType::Yoyo && loop % 2 == 1;
    Render(backwards ? 1.0f - position : position, loop);
    if (!_ended) Invoke(_onUpdate);
}

void TweenCore::Complete() {
    _atEnd = true;
    if (!_nested) _ended = true;  // a part of a sequence may play again in the sequence's next loop
    Invoke(_onComplete);
    WakeAwaiters();
    if (_ended) OnEnd();
}

void TweenCore::End() {
    if (_ended) return;
    _ended = true;
    WakeAwaiters();
    OnEnd();
}

void TweenCore::WakeAwaiters() {
    if (_awaiters.empty()) return;
    std::vector<TweenAwaiter*> waking;
    waking.swap(_awaiters);
    auto* const outer = std::exchange(_waking, &waking);
    for (TweenAwaiter*& awaiter : waking) {
        if (TweenAwaiter* const current = std::exchange(awaiter, nullptr)) current->Wake();
    }
    _waking = outer;
}

}  // namespace Engine::Detail
