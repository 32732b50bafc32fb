#pragma once

#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine
namespace Core::CollectionSystem {
class CollectionDataHolder;
}

namespace Core::Game::UI {

// Paints the block under the mission board and the backgrounds in the selected collection's colours.
class MissionColorSetter final : public Engine::Component {
public:
    // Set in the scene.
    Engine::WeakRef<Engine::SpriteRenderer> cubeImage;
    Engine::WeakRef<Engine::Image> upBackImage;
    Engine::WeakRef<Engine::Image> downBackImage;

    void Constructor(CollectionSystem::CollectionDataHolder& collectionDataHolder);
    void Inject(Engine::DiContainer& container) override;
};

}  // namespace Core::Game::UI
