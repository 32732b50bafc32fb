#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animation;
}

namespace Core::Game {
class GameUnitView;
class GameUnitViewController;
}  // namespace Core::Game

namespace Core::Game::Boosters {

// The overlay over the board while a booster waits for the player to tap a unit.
class SelectUnitView final : public Engine::Component {
public:
    void SetEditorFields(Engine::Animation* fadeAnimation);
    void Constructor(GameUnitViewController& gameUnitViewController);
    void Inject(Engine::DiContainer& container) override;

    // Listens to the units on the board now; units that come later are not listened to.
    void EnableSelectingUnit();
    // Listens to the units on the board now instead, with the overlay left as it is.
    void ListenToUnits();
    void DisableSelectingUnit();

    Engine::Event<GameUnitView&> OnSelect;

private:
    void Play(const char* clip);

    Engine::WeakRef<Engine::Animation> _fadeAnimation;
    GameUnitViewController* _gameUnitViewController = nullptr;  // a service of the scene, which outlives the overlay
    std::vector<Engine::WeakRef<GameUnitView>> _views;
    std::vector<Engine::ScopedSubscription> _onClicks;
};

}  // namespace Core::Game::Boosters
