#pragma once

#include "engine/core/Vector.h"

namespace Engine {

// The size in pixels of the screen the cameras and canvases map to: set by the input hook from the backend at the
// start of a frame and by the frame renderer from the frame it draws.
class ScreenMetrics {
public:
    static Vector2Int Size() { return _size; }
    static void SetSize(Vector2Int size) {
        if (size.x > 0 && size.y > 0) _size = size;
    }

private:
    static inline Vector2Int _size{1080, 1920};
};

}  // namespace Engine
