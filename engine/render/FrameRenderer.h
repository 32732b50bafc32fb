#pragma once

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

namespace Engine {

class Camera;
class Canvas;

// Draws a whole frame: the camera's background, the world (sprites, particles, world canvases) by sorting layer,
// order and depth, then the screen canvases by sorting layer and order. The window and headless screenshots both
// draw through here.
class FrameRenderer {
public:
    static void Draw(Texture& frame);
    // Maps a world point through a camera to target pixels (origin top left, y down).
    static Vector2 WorldToTarget(const Camera& camera, Vector3 world, int targetHeight);
};

}  // namespace Engine
