#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/di/ITickable.h"
#include "src/board/GameSwipeDirection.h"

namespace Core::Game {

// Turns finger strokes on the first touch into swipes for the board: one direction per stroke, a stroke ending at
// the first frame the finger rests. Touches that begin near the screen's edges are left to the system and the HUD.
class GameSwipeController final : public Engine::ITickable {
public:
    GameSwipeController() = default;
    GameSwipeController(const GameSwipeController&) = delete;
    GameSwipeController& operator=(const GameSwipeController&) = delete;

    Engine::Event<GameSwipeDirection> OnSwipe;
    // Detection runs only while true; while false no touch state is read or changed.
    bool EnableSwipe = false;

    void Tick() override;
    // Raises OnSwipe as a stroke would.
    void Swipe(GameSwipeDirection direction) { OnSwipe.Raise(direction); }

private:
    void DetectTouchSwipe();
    static bool IsInActiveArea(Engine::Vector2 position);

    bool _block = false;
    bool _eventSent = false;
    bool _swiping = false;
    Engine::Vector2 _lastPosition;
    float _minLengthSwap = 20.0f;
};

}  // namespace Core::Game
