/*
 * Defines the four swipe directions with fixed integer values.
 */
#pragma once

namespace Core::Game {

enum class GameSwipeDirection : int { Up = 0, Down = 1, Right = 2, Left = 3 };

const char* ToString(GameSwipeDirection direction);

}  // namespace Core::Game
