#include "src/board/ParticleView.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Core::Game {

void ParticleView::Awake() {
    if (auto* particles = gameObject().GetComponentInChildren<Engine::ParticleSystem>(true))
        _stoppedSubscription = particles->onStopped.Subscribe([this] {
            if (Push) Push();
        });
}

void ParticleView::OnPop() {
    View::OnPop();
    // The first pop plays through the effect's own start; a re-used one starts over here.
    if (auto* particles = gameObject().GetComponentInChildren<Engine::ParticleSystem>(true))
        if (!particles->isPlaying()) particles->Play();
}

}  // namespace Core::Game
