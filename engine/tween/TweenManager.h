#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RunningInstance.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {

namespace Detail {
class TweenCore;
}

// Plays every tween. The frame loop calls Update once per frame in its tween phase, after the task update; each
// tween advances by the frame's game time, or its real time when made with SetUpdate(true).
//
//   TweenManager::Instance().To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.5f)
//       .SetEase(Ease::Linear).SetLink(LivenessToken()).OnComplete([&] { Stop(); });
//
// A tween starts from the getter's value when its delay is over and reaches the end value exactly at its duration.
class TweenManager {
public:
    // The running manager; using it while the engine services are not running throws std::logic_error.
    static TweenManager& Instance();
    // The engine services' start and stop: a fresh manager, and at the stop its tweens dropped, then the manager.
    static void Start();
    static void Stop();

    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update();
    // Drops every tween without callbacks (test hosts between tests, shutdown); awaiting tasks go on quietly at
    // the next task update.
    void Reset();
    // Tweens playing on their own (parts of a sequence count with it).
    std::size_t ActiveCount() const;

    Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);
    Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
    // A position path to `endValue` in `jumps` arcs rising `power` above the straight line.
    Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float power,
               int jumps, float duration);
    Sequence CreateSequence();

private:
    friend struct std::default_delete<TweenManager>;

    TweenManager() = default;
    ~TweenManager() = default;

    static RunningInstance<TweenManager>& Running();

    template <typename Core>
    std::weak_ptr<Detail::TweenCore> Add(std::shared_ptr<Core> core);

    std::vector<std::shared_ptr<Detail::TweenCore>> _tweens;
    std::uint64_t _generation = 0;  // bumped by Reset so an update in progress stops walking a dropped list
    bool _updating = false;
};

}  // namespace Engine
