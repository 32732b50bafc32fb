#pragma once

#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace Core::Game {

// One balloon tied to a unit; it flies off when the unit leaves the board and is gone when it is out of sight.
class BalloonView final : public Engine::Component {
public:
    // Set on the template.
    Engine::WeakRef<Engine::SpriteRenderer> spriteRenderer;

    int SortingOrder() const;
    void SetSortingOrder(int order);
    // Drifts up and to a random side for 2 s, fading over the last half second, then destroys its object.
    void Fly();

private:
    Engine::Tween _fly;
    Engine::Tween _fade;
};

}  // namespace Core::Game
