#pragma once

#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"

namespace Core::Game {
class GameEvents;
class GameUnitMap;
}  // namespace Core::Game

namespace Core::CollectionSystem {

class CollectionDataHolder;
struct CollectionConfig;

// Opens the cards of the collection a game scene started with, up to the highest unit reached on the board.
class CollectionHandler final : public Engine::IDisposable {
public:
    CollectionHandler(CollectionDataHolder& collectionDataHolder, Game::GameUnitMap& gameUnitMap,
                      Game::GameEvents& gameEvents);
    CollectionHandler(const CollectionHandler&) = delete;
    CollectionHandler& operator=(const CollectionHandler&) = delete;

    // After every turn that leaves a move possible.
    void OnStep();
    void Dispose() override;

private:
    CollectionDataHolder& _collectionDataHolder;
    Game::GameUnitMap& _gameUnitMap;
    // A selection changed during the scene reaches the next scene, not this one.
    const CollectionConfig& _currentCollectionConfig;
    Engine::ScopedSubscription _stepSubscription;
};

}  // namespace Core::CollectionSystem
