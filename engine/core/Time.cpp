/*
 * Moves a scaled and an unscaled clock forward together, one frame per Advance.
 */
#include "engine/core/Time.h"

namespace Engine {

void Time::Advance(float unscaledSeconds) {
    // A negative step counts as a frame of no length, so neither clock runs backwards.
    if (unscaledSeconds < 0.0f) unscaledSeconds = 0.0f;
    _unscaledDeltaTime = unscaledSeconds;
    // At scale 0.5 a frame of 0.02 s adds 0.01 to _time and 0.02 to _realtime.
    _deltaTime = unscaledSeconds * _timeScale;
    _time += _deltaTime;
    _realtime += unscaledSeconds;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _timeScale = 1.0f;
    _time = 0.0;
    _realtime = 0.0;
    _frameCount = 0;
}

}  // namespace Engine
