#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class Canvas;

// Lists a whole frame: the camera's background, the world (sprites, particles, world canvases) by sorting layer,
// order and depth, then the screen canvases by sorting layer and order. The window, headless drawing and
// screenshots all draw what this lists.
class FrameRenderer {
public:
    static DrawList Collect(Vector2Int size);
    // Maps a world point through a camera to target pixels (origin top left, y down).
    static Vector2 WorldToTarget(const Camera& camera, Vector3 world, int targetHeight);
};

}  // namespace Engine
