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
    // Stores now, in one registry write, the saved board with every other change still owed (the booster stock
    // spent on a board operation), so the operation's effect is never kept without its price or lost with it.
    virtual void StoreWithOwed() {}
    // The board the saved units must fit before they are loaded; a record that does not counts as damaged.
    virtual void FitToBoard(int /*width*/, int /*height*/) {}
};

}  // namespace Core::Game
