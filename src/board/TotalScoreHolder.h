#pragma once

namespace Core::Game {

// The running score of the current game scene; not saved.
class TotalScoreHolder {
public:
    int TotalScore = 0;
};

}  // namespace Core::Game
