#pragma once

#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Transform;
}
namespace Core::Game::Boosters {
class BoosterController;
}

namespace Core::Game::UI {

// The bar under the board, which holds the booster buttons.
class GameBottomPanel final : public Engine::Component {
public:
    void SetEditorFields(Engine::Transform* boosterButtonContainer);
    void Constructor(Boosters::BoosterController& boosterController);
    void Inject(Engine::DiContainer& container) override;

protected:
    void Start() override;

private:
    Engine::WeakRef<Engine::Transform> _boosterButtonContainer;
    Boosters::BoosterController* _boosterController = nullptr;  // a service of the scene, which outlives the panel
};

}  // namespace Core::Game::UI
