#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

// Knows whether a frame needs drawing: it does when its list differs from the one drawn last, or when the caller
// says so (input, a window event, a running tween). A frame at rest then costs its list and nothing more.
class RedrawTracker {
public:
    // The frame to draw at a size, or null when it would show the picture already shown.
    const DrawList* Next(Vector2Int size, bool mustRedraw);
    // The next frame draws whatever it holds (a window uncovered, textures lost).
    void Invalidate() { _valid = false; }

private:
    DrawList _last;
    bool _valid = false;
};

}  // namespace Engine
