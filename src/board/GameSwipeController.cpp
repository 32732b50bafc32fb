#include "src/board/GameSwipeController.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace Core::Game {

void GameSwipeController::Tick() {
    if (EnableSwipe) DetectTouchSwipe();
}

bool GameSwipeController::IsInActiveArea(Engine::Vector2 position) {
    // 0.1 W < x < 0.9 W written as 10 x against W and 9 W, so a touch on either line is outside to the pixel.
    const auto inside = [](float at, int size) {
        const double scaled = 10.0 * static_cast<double>(at);
        return scaled > size && scaled < 9.0 * size;
    };
    return inside(position.x, Engine::Screen::width()) && inside(position.y, Engine::Screen::height());
}

void GameSwipeController::DetectTouchSwipe() {
    if (Engine::Input::touchCount() == 0) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began) {
        _block = !IsInActiveArea(touch.position);
        if (_block) return;
    } else if (_block) {
        return;
    }

    if (touch.delta.x * touch.delta.x + touch.delta.y * touch.delta.y == 0.0f) {
        _eventSent = false;
        _swiping = false;
        return;
    }
    // The stroke starts where the finger is in its first moving frame.
    if (!_swiping) {
        _swiping = true;
        _lastPosition = touch.position;
        return;
    }
    if (_eventSent) return;

    const Engine::Vector2 d = touch.position - _lastPosition;
    if (d.Magnitude() < _minLengthSwap) return;
    // The board's +Y runs to the screen's upper left and +X to its upper right. A stroke exactly along a screen
    // axis raises both neighbouring directions; the board takes the first and ignores the second while it moves.
    if (d.x <= 0.0f && d.y >= 0.0f) Swipe(GameSwipeDirection::Up);
    if (d.x >= 0.0f && d.y >= 0.0f) Swipe(GameSwipeDirection::Right);
    if (d.x <= 0.0f && d.y <= 0.0f) Swipe(GameSwipeDirection::Left);
    if (d.x >= 0.0f && d.y <= 0.0f) Swipe(GameSwipeDirection::Down);
    _eventSent = true;
}

}  // namespace Core::Game
