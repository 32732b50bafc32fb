#pragma once

#include "engine/core/Vector.h"

namespace Engine {

enum class ScreenOrientation { Portrait, Landscape };

// The drawable size, kept by the frame loop from the backend each frame.
class Screen {
public:
    // sleepTimeout values: the screen never dims, or it follows the system's setting.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width() { return _size.x; }
    static int height() { return _size.y; }
    static Vector2Int size() { return _size; }
    // Portrait when taller than wide.
    static ScreenOrientation orientation() {
        return _size.y > _size.x ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }
    static int sleepTimeout() { return _sleepTimeout; }
    static void SetSleepTimeout(int value) { _sleepTimeout = value; }

    static void SetSize(Vector2Int size) { _size = size; }
    static void Reset() {
        _size = {};
        _sleepTimeout = SystemSetting;
    }

private:
    static inline Vector2Int _size{};
    static inline int _sleepTimeout = SystemSetting;
};

}  // namespace Engine
