/*
 * Passes each building call from the weak sequence handle to its timeline core; when the core is
 * gone, the call does nothing and still chains.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace Engine {

// The cast is unchecked: it relies on CreateSequence wrapping a SequenceCore.
template <typename Change>
Sequence& Sequence::Edit(Change change) {
    if (const auto core = Lock()) change(static_cast<Detail::SequenceCore&>(*core));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // Lock gives null for a tween already gone, which the core refuses.
    return Edit([&](Detail::SequenceCore& s) { s.Append(tween.Lock()); });
}

Sequence& Sequence::Join(const Tween& tween) {
    return Edit([&](Detail::SequenceCore& s) { s.Join(tween.Lock()); });
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    return Edit([&](Detail::SequenceCore& s) { s.Insert(seconds, tween.Lock()); });
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Edit([&](Detail::SequenceCore& s) { s.AppendInterval(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Edit([&](Detail::SequenceCore& s) { s.AppendCallback(std::move(callback)); });
}

}  // namespace Engine
