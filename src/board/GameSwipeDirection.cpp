/*
 * Turns a swipe direction into its English name.
 */
#include "src/board/GameSwipeDirection.h"

namespace Core::Game {

const char* ToString(GameSwipeDirection direction) {
    switch (direction) {
        case GameSwipeDirection::Up:
            return "Up";
        case GameSwipeDirection::Down:
            return "Down";
        case GameSwipeDirection::Right:
            return "Right";
        case GameSwipeDirection::Left:
            return "Left";
    }
    // Reached only by a value outside the enumerators, such as 4 cast to the type.
    return "Unknown";
}

}  // namespace Core::Game
