/*
 * Tests a box against an axis-aligned orthographic view volume built from the camera's position,
 * size and pixel aspect. Each call fills Planes with six inward-facing planes, then rejects the
 * box at the first plane that its farthest corner lies behind.
 */
#include "src/extensions/CameraExtensions.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace {

using Modules::CommonExtensions::Plane;

float Dot(Engine::Vector3 a, Engine::Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The box's corner farthest along the normal: if even that is outside, the whole box is.
Engine::Vector3 FarthestCorner(const Modules::CommonExtensions::Bounds& box, Engine::Vector3 normal) {
    const Engine::Vector3 low = box.min();
    const Engine::Vector3 high = box.max();
    return {normal.x >= 0 ? high.x : low.x, normal.y >= 0 ? high.y : low.y, normal.z >= 0 ? high.z : low.z};
}

}  // namespace

bool CameraExtensions::IsInCamera(const Engine::Camera& camera, const Modules::CommonExtensions::Bounds& bounds) {
    const Engine::Vector3 eye = camera.transform().position();
    const float halfHeight = camera.orthographicSize;
    // A height of zero would break the division, so the view then counts as square.
    const float aspect = camera.pixelHeight() > 0
                             ? static_cast<float>(camera.pixelWidth()) / static_cast<float>(camera.pixelHeight())
                             : 1.0f;
    const float halfWidth = halfHeight * aspect;
    // With the eye at x = 10 and a half width of 4, the left plane gets distance -6, so a corner
    // at x = 6 scores 0 and still counts as inside.
    Planes = {Plane{{1, 0, 0}, -(eye.x - halfWidth)},  Plane{{-1, 0, 0}, eye.x + halfWidth},
              Plane{{0, 1, 0}, -(eye.y - halfHeight)}, Plane{{0, -1, 0}, eye.y + halfHeight},
              Plane{{0, 0, 1}, -(eye.z + NearClip)},   Plane{{0, 0, -1}, eye.z + FarClip}};
    for (const Plane& plane : Planes)
        if (Dot(plane.normal, FarthestCorner(bounds, plane.normal)) + plane.distance < 0) return false;
    return true;
}
