#pragma once

#include "src/game/board/GameUnitData.h"

namespace Core::Game {

// One unit on screen. This form carries only what the board's rules talk to: the record it was made from and its
// cleaning stage; the picture, number text, slide and tap come with the scene views.
class GameUnitView {
public:
    explicit GameUnitView(const GameUnitData& data) : _gameUnitData(data) {}
    GameUnitView(const GameUnitView&) = delete;
    GameUnitView& operator=(const GameUnitView&) = delete;

    void UpdateCleanableView(int stage) { _gameUnitData.StageClean = stage; }
    bool IsMoving() const { return false; }
    const GameUnitData& Data() const { return _gameUnitData; }

private:
    GameUnitData _gameUnitData;
};

}  // namespace Core::Game
