#pragma once

#include <array>

#include "src/extensions/Bounds.h"

namespace Engine {
class Camera;
}

class CameraExtensions {
public:
    // Our cameras have no clip planes of their own; the usual depth range in front of the eye stands in.
    static constexpr float NearClip = 0.3f;
    static constexpr float FarClip = 1000.0f;

    CameraExtensions() = delete;

    // Whether the box lies at least partly inside the camera's view (left, right, bottom, top, near, far). The
    // planes are written into Planes, which every call overwrites.
    static bool IsInCamera(const Engine::Camera& camera, const Modules::CommonExtensions::Bounds& bounds);

    static inline std::array<Modules::CommonExtensions::Plane, 6> Planes{};
};
