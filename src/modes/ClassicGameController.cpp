/*
 * Connects the full-board event to the result window. The constructor subscribes and starts the
 * music, so the object works without a separate start call; Dispose drops the subscription, after
 * which a full board no longer opens the window from here.
 */
#include "src/modes/ClassicGameController.h"

#include "src/board/GameEvents.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/WindowScenario.h"

namespace Core::Game {

ClassicGameController::ClassicGameController(GameEvents& gameEvents, WindowSystem::WindowScenario& windowScenario,
                                             Audio::AudioSystem& audioSystem)
    : _windowScenario(windowScenario) {
    _onFullMap = gameEvents.FullMap.Subscribe([this] { OnFullMap(); });
    audioSystem.PlayMusic(Audio::Theme::ClassicGameBackgroundTheme);
}

void ClassicGameController::OnFullMap() {
    _windowScenario.ShowWindow(WindowSystem::WindowType::CompleteWindow, {});
}

void ClassicGameController::Dispose() {
    _onFullMap.Reset();
}

}  // namespace Core::Game
