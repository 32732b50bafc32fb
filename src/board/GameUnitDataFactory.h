#pragma once

#include "src/board/GameUnitData.h"

namespace Core::Game {

// Every record the board makes starts here: saved fields zero, a fresh id.
class GameUnitDataFactory {
public:
    GameUnitData Create() const {
        GameUnitData data;
        data.SetId(UnitId::NewId());
        return data;
    }
};

}  // namespace Core::Game
