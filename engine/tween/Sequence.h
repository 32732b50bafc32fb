#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace Engine {

namespace Detail {
class SequenceCore;
}

// A handle to a timeline of tweens (made by TweenManager::CreateSequence). Build it in the frame it is made, before
// it starts playing; a tween added to it is played by the sequence from then on. Set a part's delay and loops before
// adding it: the part is placed by its length at that moment. Endless parts play once.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the last thing added.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class TweenManager;
    using TweenHandle::TweenHandle;
    template <typename Change>
    Sequence& Edit(Change change);
};

}  // namespace Engine
