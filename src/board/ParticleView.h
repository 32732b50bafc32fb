#pragma once

#include "engine/core/Event.h"
#include "src/frame/View.h"

namespace Core::Game {

// A pooled particle effect: it plays each time it leaves the pool and goes back by itself once it has stopped.
class ParticleView final : public Views::View {
public:
    void OnPop() override;

protected:
    void Awake() override;

private:
    Engine::ScopedSubscription _stoppedSubscription;
};

}  // namespace Core::Game
