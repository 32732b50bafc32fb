/*
 * Finds the active camera and converts between world units and screen pixels with one uniform
 * scale. Both conversions put the camera's position at the screen centre and scale by
 * PixelsPerUnit, so they undo each other in x and y. Depth is not carried back.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

Camera* Camera::main() {
    for (Camera* camera : InstanceList<Camera>::Items())
        if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

int Camera::pixelWidth() const {
    return Screen::size().x;
}
int Camera::pixelHeight() const {
    return Screen::size().y;
}

float Camera::PixelsPerUnit() const {
    // The floor also catches zero and negative sizes.
    const float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    const int height = pixelHeight();
    // With the default size of 5 and a height of 1920, 1920 / 10 gives 192 pixels per unit.
    return height > 0 ? height / (2.0f * size) : 1.0f;  // no screen yet: any scale, but never a division by zero
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const float ppu = PixelsPerUnit();
    return {(world.x - eye.x) * ppu + pixelWidth() * 0.5f, (world.y - eye.y) * ppu + pixelHeight() * 0.5f,
            world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform().position();
    const float ppu = PixelsPerUnit();
    return {(screen.x - pixelWidth() * 0.5f) / ppu + eye.x, (screen.y - pixelHeight() * 0.5f) / ppu + eye.y, eye.z};
}

}  // namespace Engine
