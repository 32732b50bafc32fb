#pragma once

#include "engine/core/Event.h"
#include "src/board/Cell.h"
#include "src/board/GameUnitData.h"

namespace Core::Game {

// What the board asks of whatever shows its units. The game's views implement it; a view side without pictures
// lets tools play the same board rules without a scene.
class IUnitViewSide {
public:
    // A merge has landed and the merged unit stands on the cell; the board cleans the neighbours then.
    Engine::Event<Cell> MultipleView;

    virtual ~IUnitViewSide() = default;

    virtual void Add(const GameUnitData& data) = 0;
    // With destroy false the view is only forgotten: a merge goes on using it.
    virtual void Remove(Cell cell, bool destroy) = 0;
    virtual void Move(Cell from, Cell to) = 0;
    // The view of `from` goes onto `to`; when it lands the two become one of targetScore and MultipleView follows.
    virtual void Multiple(Cell from, Cell to, int targetScore) = 0;
    // A cleanable unit lost a stage; throws when no view stands on the cell.
    virtual void UpdateCleanableView(Cell cell, int stage) = 0;

protected:
    IUnitViewSide() = default;
    IUnitViewSide(const IUnitViewSide&) = delete;
    IUnitViewSide& operator=(const IUnitViewSide&) = delete;
};

}  // namespace Core::Game
