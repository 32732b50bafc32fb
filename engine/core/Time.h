#pragma once

#include <cstdint>

namespace Engine {

// The frame clock, read by everything and advanced only by the frame loop (or a test host) through Advance.
class Time {
public:
    static float deltaTime() { return _deltaTime; }  // seconds of this frame, scaled (0 while timeScale is 0)
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static float timeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static double time() { return _time; }  // scaled seconds since start
    static double unscaledTime() { return _realtime; }
    static double realtimeSinceStartup() { return _realtime; }
    static std::int64_t frameCount() { return _frameCount; }

    // Starts a new frame that lasted `unscaledSeconds`.
    static void Advance(float unscaledSeconds);
    // Back to the state of a fresh process (test hosts).
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _timeScale = 1.0f;
    static inline double _time = 0.0;
    static inline double _realtime = 0.0;
    static inline std::int64_t _frameCount = 0;
};

}  // namespace Engine
