#pragma once

#include "engine/core/Event.h"
#include "src/frame/WindowType.h"

namespace Core::WindowSystem {

// Every show and hide of any scene's windows, for those above the windows that follow them (the analytics).
class WindowEvents {
public:
    Engine::Event<WindowType> Shown;
    Engine::Event<WindowType> Hidden;
};

}  // namespace Core::WindowSystem
