/*
 * Collects the frame's list, compares it with the one last returned, and hands out a pointer to
 * its own copy, whose contents the next redraw replaces.
 */
#include "engine/render/RedrawTracker.h"

#include <utility>

#include "engine/render/FrameRenderer.h"

namespace Engine {

const DrawList* RedrawTracker::Next(Vector2Int size, bool mustRedraw) {
    DrawList next = FrameRenderer::Collect(size);
    if (_valid && !mustRedraw && next == _last) return nullptr;
    _last = std::move(next);
    _valid = true;
    return &_last;
}

}  // namespace Engine
