#include "engine/backend/sdl/Presentation.h"

#include "engine/backend/sdl/SdlImages.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

Presentation::Presentation(FrameLoop& loop)
    : _input(loop.InputPolled.Subscribe(
          [&loop](const PlatformEvents& events) { InputSystem::OnFrame(events, loop.Backend().ScreenSize()); })) {
    SdlImages::InstallGraphics();
}

// What it installed stops with the engine's services.
Presentation::~Presentation() = default;

}  // namespace Engine
