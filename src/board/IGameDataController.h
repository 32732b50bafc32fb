#pragma once

#include <optional>
#include <vector>

#include "src/board/GameData.h"

namespace Core::Game {

// Where the classic board is kept between visits; missing in the mission scene.
class IGameDataController {
public:
    virtual ~IGameDataController() = default;
    // None forgets the saved board.
    virtual void SaveUnits(std::optional<std::vector<GameUnitData>> units) = 0;
    virtual GameData LoadGameData() = 0;
    // The board the saved units must fit before they are loaded; a record that does not counts as damaged.
    virtual void FitToBoard(int /*width*/, int /*height*/) {}
};

}  // namespace Core::Game
