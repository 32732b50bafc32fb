#pragma once

#include <functional>

namespace Engine {

// When the X server goes away, Xlib ends the process from inside an event poll, saying only its own line. With the
// watch on, the game first says why in its log and runs the last step it was given (writing the saves still owed),
// then ends with status 1. The step must not touch the display: it is gone.
class DisplayLoss {
public:
    // Keeps the last step and hooks Xlib's fatal connection error when the window runs on X11 (Xlib already
    // loaded); false when there is no Xlib to hook.
    static bool Watch(std::function<void()> lastStep);
    // What the hook does: the log line, the last step (once, its failure logged), then the end of the process.
    [[noreturn]] static void Lost();
};

}  // namespace Engine
