/*
 * Animates a balloon leaving the board with two tweens, one for the path and one for the fade, and
 * destroys the object when the path is done. The sorting order passes straight through to the
 * sprite, reading as 0 when there is none.
 */
#include "src/board/BalloonView.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Core::Game {

int BalloonView::SortingOrder() const {
    return spriteRenderer ? spriteRenderer->sortingOrder : 0;
}

void BalloonView::SetSortingOrder(int order) {
    if (spriteRenderer) spriteRenderer->sortingOrder = order;
}

void BalloonView::Fly() {
    const int side = Engine::Random::Range(0, 100);
    Engine::Transform& moved = transform();
    const Engine::Vector3 from = moved.position();
    // Only x depends on the start: from x = 1 the balloon ends at 4 or -2, while y always ends at
    // 8.
    const Engine::Vector3 to{side <= 50 ? from.x + 3.0f : from.x - 3.0f, 8.0f, 0.0f};
    auto& tweens = Engine::TweenManager::Instance();
    // Ease-in sine: a slow lift-off that speeds up.
    _fly = tweens
               .To([] { return 0.0f; },
                   [&moved, from, to](float t) {
                       // Halfway through, t = 0.5 gives 1 - cos(45°), about 0.29 of the path. The
                       // tween itself stays linear so that the easing is not applied twice.
                       const float eased = 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f);
                       moved.SetPosition(Engine::Vector3::Lerp(from, to, eased));
                   },
                   1.0f, 2.0f)
               .SetEase(Engine::Ease::Linear)
               .SetLink(LivenessToken())
               .OnComplete([this] { Engine::GameObject::Destroy(&gameObject()); });
    // The 1.5 s delay plus the 0.5 s fade ends together with the 2 s flight. This tween is linked
    // to the renderer, not the balloon, because its lambdas hold the raw sprite pointer.
    if (spriteRenderer) {
        Engine::SpriteRenderer* sprite = spriteRenderer.Get();
        _fade = tweens.To([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0.0f, 0.5f)
                    .SetDelay(1.5f)
                    .SetLink(spriteRenderer->LivenessToken());
    }
}

}  // namespace Core::Game
