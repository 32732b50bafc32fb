#pragma once

#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Animation;
}

namespace Core::Menu {

// The menu's exit: its panels leave together, and the game is loaded once the delay has passed.
class LoadFromMenuAnimation final : public Engine::Component {
public:
    void SetEditorFields(const std::vector<Engine::Animation*>& animations, int delay);

    // Starts every animation (none is awaited), then completes after the delay in game time; a scene that ends in
    // the meantime ends the wait early.
    Engine::Task<void> StartAnim();

private:
    std::vector<Engine::WeakRef<Engine::Animation>> _animations;
    int _delay = 0;  // milliseconds
};

}  // namespace Core::Menu
