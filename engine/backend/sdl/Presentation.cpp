#include "engine/backend/sdl/Presentation.h"

#include "engine/backend/sdl/SdlImages.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

Presentation::Presentation(FrameLoop& loop)
    : _input(loop.InputPolled.Subscribe([&loop](const PlatformEvents& events) {
          InputSystem::OnFrame(events, loop.Backend().ScreenSize());
      })) {
    SdlImages::InstallGraphics();
}

Presentation::~Presentation() {
    _input.Reset();
    InputSystem::Reset();
    Graphics::Reset();
}

}  // namespace Engine
