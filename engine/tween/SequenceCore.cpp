/*
 * Places tweens and callbacks on one timeline and plays them by time. Building calls keep the
 * parts sorted by start and stretch the duration; from the first render on they are refused. Each
 * render turns the loop position into seconds and moves from the last shown time to the new one,
 * forwards or backwards, firing the callbacks crossed and driving each tween to its own local
 * time.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine::Detail {

bool SequenceCore::CanChange(const char* what) const {
    if (!_started && !HasEnded()) return true;
    Log::Warning(std::string("Sequence already playing: ") + what + " ignored");
    return false;
}

// A tween has one driver: adding the same one twice is refused, because the first add marked it
// nested.
bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& tween) const {
    if (!CanChange("a part")) return false;
    if (!tween || tween->HasEnded() || tween->IsNested() || tween.get() == this) {
        Log::Warning("Sequence part ignored: the tween has ended or belongs to a sequence");
        return false;
    }
    return true;
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    if (!Accepts(tween)) return;
    Place(_duration, std::move(tween));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    if (!Accepts(tween)) return;
    Place(_lastStart, std::move(tween));
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
    if (!Accepts(tween)) return;
    Place(std::max(at, 0.0f), std::move(tween));
}

// The gap counts as the last thing added: with 1 s built, AppendInterval(0.5) makes the duration
// 1.5, and a Join right after it starts at 1.
void SequenceCore::AppendInterval(float seconds) {
    if (!CanChange("an interval")) return;
    _lastStart = _duration;
    _duration += std::max(seconds, 0.0f);
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    if (!CanChange("a callback")) return;
    _lastStart = _duration;
    Add({_duration, nullptr, std::move(callback)});
}

void SequenceCore::Place(float start, std::shared_ptr<TweenCore> tween) {
    // An endless span would make the duration infinite, so the loops are cut before Span is read.
    if (tween->Loops() < 0) {
        Log::Warning("An endless tween in a sequence plays once");
        tween->SetLoops(1, LoopType::Restart);
    }
    tween->MarkNested();
    _lastStart = start;
    _duration = std::max(_duration, start + tween->Span());
    Add({start, std::move(tween), nullptr});
}

void SequenceCore::Add(Part part) {
    const auto at = std::upper_bound(_parts.begin(), _parts.end(), part.start,
                                     [](float start, const Part& p) { return start < p.start; });
    _parts.insert(at, std::move(part));
}

void SequenceCore::Render(float position, int /*loop*/) {
    _started = true;
    ShowParts(position * _duration);
}

void SequenceCore::OnLoopChange(int previousLoop, int /*loop*/) {
    // Finish the loop that was playing, then either play again from the start or turn round.
    const bool wasBackwards = IsYoyo() && previousLoop % 2 == 1;
    ShowParts(wasBackwards ? 0.0f : _duration);
    if (!IsYoyo()) Rewind();
}

// Latest part first, so when several drive one value the earliest writes last and leaves its
// start.
void SequenceCore::Rewind() {
    for (auto part = _parts.rbegin(); part != _parts.rend(); ++part)
        if (part->tween) part->tween->Rewind();
    // Below 0, so a callback at 0 is crossed again in the next loop.
    _shownTime = -1.0f;
}

void SequenceCore::ShowParts(float time) {
    const float from = _shownTime;
    _shownTime = time;
    // Backwards, the later parts go back first so the earlier ones leave their values last.
    if (time >= from) {
        for (std::size_t i = 0; i < _parts.size() && !HasEnded(); ++i) ShowPart(_parts[i], from, time);
    } else {
        for (std::size_t i = _parts.size(); i-- > 0 && !HasEnded();) ShowPart(_parts[i], from, time);
    }
}

void SequenceCore::ShowPart(Part& part, float from, float time) {
    if (part.callback) {
        // The time left is excluded and the time reached included: a callback at 0.5 fires on 0.4
        // to 0.5 but not again on 0.5 to 0.6, and a yoyo turn exactly on it fires it once.
        const bool crossed = (from < part.start && part.start <= time) || (time <= part.start && part.start < from);
        if (crossed) {
            const auto callback = part.callback;
            try {
                callback();
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
        return;
    }
    TweenCore& tween = *part.tween;
    if (tween.HasEnded()) return;
    if (!tween.IsLinkAlive()) {
        tween.Drop();
        return;
    }
    // Negative before the part starts: a part not yet shown stays untouched, and one already shown
    // goes back to its start.
    tween.GoTo(time - part.start);
}

void SequenceCore::OnEnd() {
    // The parts end with their sequence; one still waited on lets its awaiting task go on.
    for (Part& part : _parts)
        if (part.tween) part.tween->Drop();
}

void SequenceCore::Abandon() {
    TweenCore::Abandon();
    for (Part& part : _parts)
        if (part.tween) part.tween->Abandon();
}

}  // namespace Engine::Detail
