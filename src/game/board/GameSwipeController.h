#pragma once

#include "engine/core/Event.h"
#include "src/game/board/GameSwipeDirection.h"

namespace Core::Game {

// Turns finger strokes into swipes for the board. This form carries the event and the switch that the turn and the
// boosters use; touch detection comes with the scene's input.
class GameSwipeController {
public:
    GameSwipeController() = default;
    GameSwipeController(const GameSwipeController&) = delete;
    GameSwipeController& operator=(const GameSwipeController&) = delete;

    // One direction per stroke.
    Engine::Event<GameSwipeDirection> OnSwipe;
    // Detection runs only while true; the board switches it on once it is loaded.
    bool EnableSwipe = false;

    void Swipe(GameSwipeDirection direction) { OnSwipe.Raise(direction); }
};

}  // namespace Core::Game
