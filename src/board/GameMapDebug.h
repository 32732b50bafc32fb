#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace Core::Game {

class GameEvents;
class GameUnitMap;

// The board as a plain list for the inspector, refreshed after every turn; nothing in the game reads it.
class GameMapDebug : public Engine::Component {
public:
    struct UnitItem {
        Engine::Vector2 Cell;
        int Score = 0;
    };

    void Construct(GameUnitMap& gameUnitMap, GameEvents& gameEvents);
    const std::vector<UnitItem>& Units() const { return _gameUnitList; }

private:
    void OnStep();

    std::vector<UnitItem> _gameUnitList;
    GameUnitMap* _gameUnitMap = nullptr;
    Engine::ScopedSubscription _stepSubscription;
};

}  // namespace Core::Game
