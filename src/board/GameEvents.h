#pragma once

#include "engine/core/Event.h"

namespace Core::Game {

// The board's notifications, raised after the state has changed.
class GameEvents {
public:
    GameEvents() = default;
    GameEvents(const GameEvents&) = delete;
    GameEvents& operator=(const GameEvents&) = delete;

    // The board is filled and the score computed; swipes are still off.
    Engine::Event<> Init;
    // A turn ended and a move is still possible (also when nothing moved).
    Engine::Event<> Step;
    // A turn left the board full with no neighbours to combine.
    Engine::Event<> FullMap;
    Engine::Event<> UpdateTotalScoreEvent;
};

}  // namespace Core::Game
