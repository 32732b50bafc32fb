#pragma once

#include <vector>

#include "src/board/IUnitViewSide.h"

namespace Core::Game::Mission::Bot {

// A view side with no pictures: nothing slides, and the merges of a shift land together when the turn lets them,
// as the game's views do once their slides end.
class HeadlessUnitViews final : public Core::Game::IUnitViewSide {
public:
    void Add(const Core::Game::GameUnitData&) override {}
    void Remove(Core::Game::Cell, bool) override {}
    void Move(Core::Game::Cell, Core::Game::Cell) override {}
    void Multiple(Core::Game::Cell, Core::Game::Cell to, int) override { _landing.push_back(to); }
    void UpdateCleanableView(Core::Game::Cell, int) override {}

    // The merges of the last shift land, in the order they started.
    void Land() {
        std::vector<Core::Game::Cell> landing;
        landing.swap(_landing);
        for (const Core::Game::Cell cell : landing) MultipleView.Raise(cell);
    }

private:
    std::vector<Core::Game::Cell> _landing;
};

}  // namespace Core::Game::Mission::Bot
