#pragma once

#include "engine/core/Event.h"

namespace Engine {

class FrameLoop;

// Joins the presentation to a frame loop for as long as it lives: installs the SDL_ttf fonts and SDL_image loader,
// and turns each frame's pointer events into the touch list and UI/collider events. The program makes one beside
// its loop (windowed or headless); the SDL window then draws in its Present, a headless run draws only on demand.
class Presentation {
public:
    explicit Presentation(FrameLoop& loop);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

private:
    ScopedSubscription _input;
};

}  // namespace Engine
