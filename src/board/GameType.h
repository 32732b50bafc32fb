/*
 * Names the two kinds of game, each with a fixed number.
 */
#pragma once

namespace Core::Game {

enum class GameType : int { Classic = 0, Mission = 1 };

}  // namespace Core::Game
