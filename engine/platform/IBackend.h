#pragma once

#include "engine/core/Vector.h"
#include "engine/platform/PlatformEvents.h"

namespace Engine {

class Scene;

// What the frame loop needs of a platform: events in, a drawn frame out. The SDL backend and the headless backend
// implement it with the same behaviour apart from the window and the sound.
class IBackend {
public:
    virtual ~IBackend() = default;
    virtual const char* Name() const = 0;
    // Events since the last call.
    virtual PlatformEvents PollEvents() = 0;
    // The drawable size in pixels.
    virtual Vector2Int ScreenSize() const = 0;
    virtual void SetScreenSize(Vector2Int size) = 0;
    // Draws and shows the current frame when it differs from the one shown last or `mustRedraw` says so (input, a
    // window event, a running tween); true when it drew. A headless backend draws only when asked to.
    virtual bool Present(bool mustRedraw) = 0;
    // Pacing: waits for the rest of the frame when the platform does not (vsync is not guaranteed).
    virtual void WaitForNextFrame(double frameSeconds) = 0;
    virtual bool IsHeadless() const = 0;
};

}  // namespace Engine
