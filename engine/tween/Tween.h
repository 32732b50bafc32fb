#pragma once

#include "engine/tween/TweenHandle.h"

namespace Engine {

class TweenManager;

// A handle to one value tween (made by TweenManager::To or ::Jump). The default ease is OutQuad.
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;

    Tween& SetEase(Ease ease) {
        if (const auto core = Lock()) core->SetEase(ease);
        return *this;
    }

private:
    friend class TweenManager;
    using TweenHandle::TweenHandle;
};

}  // namespace Engine
