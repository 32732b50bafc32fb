/*
 * Keeps the list of running tweens and advances each by one frame's time. The factory methods
 * build a core, put it in the list and hand back a weak handle, so the list is what keeps a
 * free-standing tween alive. Update steps the cores, whose callbacks may add, kill or reset tweens
 * meanwhile, and sweeps out the finished ones afterwards.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

RunningInstance<TweenManager>& TweenManager::Running() {
    static RunningInstance<TweenManager> running("tween manager");
    return running;
}

TweenManager& TweenManager::Instance() {
    return Running().Get();
}

void TweenManager::Start() {
    // The constructor is private, so std::make_unique could not call it.
    Running().Start(std::unique_ptr<TweenManager>(new TweenManager()));
}

void TweenManager::Stop() {
    Running().Stop();
}

void TweenManager::Update() {
    if (_updating) {
        Log::Error("TweenManager::Update called from inside a tween update; ignored");
        return;
    }
    _updating = true;
    const std::size_t count = _tweens.size();  // tweens made by callbacks of this update start next frame
    const std::uint64_t generation = _generation;
    // A Reset from a callback empties the list while count stays: with 3 tweens, i = 1 would then
    // lie past the end. The changed generation ends the loop before that index is read.
    for (std::size_t i = 0; i < count && generation == _generation; ++i) {
        const std::shared_ptr<Detail::TweenCore> tween = _tweens[i];  // a callback may kill it meanwhile
        // A sequence steps its own parts, so stepping one here too would advance it twice in a
        // frame.
        if (tween->HasEnded() || tween->IsNested()) continue;
        const float delta = tween->UsesUnscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime();
        try {
            tween->Step(delta);
        } catch (...) {
            Log::Exception(std::current_exception());  // a getter or setter that throws ends its tween only
            tween->Drop();
        }
    }
    _updating = false;
    // Erasing waits until the walk is over, so that indices stay valid; a nested part lives on
    // through its sequence's own pointer.
    std::erase_if(_tweens, [](const auto& tween) { return tween->HasEnded() || tween->IsNested(); });
}

void TweenManager::Reset() {
    ++_generation;
    // The member list is already empty when the first tween is abandoned.
    for (const auto& tween : std::exchange(_tweens, {})) tween->Abandon();
}

std::size_t TweenManager::ActiveCount() const {
    // Ended and nested tweens stay listed until the next sweep, so the list's size would count too
    // many.
    return static_cast<std::size_t>(std::count_if(
        _tweens.begin(), _tweens.end(), [](const auto& tween) { return !tween->HasEnded() && !tween->IsNested(); }));
}

template <typename Core>
std::weak_ptr<Detail::TweenCore> TweenManager::Add(std::shared_ptr<Core> core) {
    _tweens.push_back(core);
    return core;
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float duration) {
    return Tween(
        Add(std::make_shared<Detail::ValueTween<float>>(std::move(getter), std::move(setter), endValue, duration)));
}

Tween TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                       float duration) {
    return Tween(
        Add(std::make_shared<Detail::ValueTween<Vector3>>(std::move(getter), std::move(setter), endValue, duration)));
}

Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                       float duration) {
    return Tween(
        Add(std::make_shared<Detail::ValueTween<Color>>(std::move(getter), std::move(setter), endValue, duration)));
}

Tween TweenManager::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                         float power, int jumps, float duration) {
    return Tween(Add(
        std::make_shared<Detail::JumpTween>(std::move(getter), std::move(setter), endValue, power, jumps, duration)));
}

Sequence TweenManager::CreateSequence() {
    // With nothing added its length is 0, so its first step would complete it.
    return Sequence(Add(std::make_shared<Detail::SequenceCore>()));
}

}  // namespace Engine
