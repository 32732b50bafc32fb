#pragma once

#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"

namespace Core::Audio {
class AudioSystem;
}
namespace Core::WindowSystem {
class WindowScenario;
}

namespace Core::Game {

class GameEvents;

// The classic game is endless until the board is full: it starts the classic theme and, at the full board, opens
// the result window.
class ClassicGameController final : public Engine::IDisposable {
public:
    ClassicGameController(GameEvents& gameEvents, WindowSystem::WindowScenario& windowScenario,
                          Audio::AudioSystem& audioSystem);
    ClassicGameController(const ClassicGameController&) = delete;
    ClassicGameController& operator=(const ClassicGameController&) = delete;

    void OnFullMap();
    void Dispose() override;

private:
    WindowSystem::WindowScenario& _windowScenario;  // a service of the same scene container
    Engine::ScopedSubscription _onFullMap;
};

}  // namespace Core::Game
