/*
 * Plays the menu's exit animations and waits a fixed time, not for the animations themselves.
 */
#include "src/meta/LoadFromMenuAnimation.h"

#include "engine/render/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Delay.h"

namespace Core::Menu {

void LoadFromMenuAnimation::SetEditorFields(const std::vector<Engine::Animation*>& animations, int delay) {
    _animations.assign(animations.begin(), animations.end());
    _delay = delay;
}

Engine::Task<void> LoadFromMenuAnimation::StartAnim() {
    // Animations destroyed since setup are skipped.
    for (const auto& animation : _animations)
        if (auto* live = animation.Get()) live->Play();
    const Engine::CancellationToken token = gameObject().scene()->Token();
    // With _delay at 500, the task completes after 500 ms, however long the animations run.
    co_await Engine::DelayOrCancelled(_delay, Engine::DelayType::Game, token);
}

}  // namespace Core::Menu
