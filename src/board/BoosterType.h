#pragma once

namespace Core::Game {

enum class BoosterType : int {
    None = 0,
    Undo = 1,
    Increase = 2,
    DestroyChoose = 3,
    DestroyRandom = 4,
    RandomPlacing = 5
};

}  // namespace Core::Game
