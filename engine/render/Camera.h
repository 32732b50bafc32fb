#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/InstanceList.h"
#include "engine/scene/Component.h"

namespace Engine {

// An orthographic camera looking down the z axis at its object's x and y. Screen points are pixels with the origin at
// the bottom left, y up, as touches are.
class Camera final : public Component, public Listed<Camera> {
public:
    // Half of the visible world height.
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::FromRgba8(49, 77, 121);

    // The first active camera, in creation order; null when there is none.
    static Camera* main();

    float PixelsPerUnit() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the result is the camera's z (a point on its plane).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    int pixelWidth() const;
    int pixelHeight() const;
};

}  // namespace Engine
