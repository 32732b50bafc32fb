#include "engine/render/Camera.h"

#include "engine/render/ScreenMetrics.h"
#include "engine/scene/Transform.h"

namespace Engine {

Camera* Camera::main() {
    for (Camera* camera : InstanceList<Camera>::Items())
        if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

int Camera::pixelWidth() const { return ScreenMetrics::Size().x; }
int Camera::pixelHeight() const { return ScreenMetrics::Size().y; }

float Camera::PixelsPerUnit() const {
    const float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return pixelHeight() / (2.0f * size);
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
