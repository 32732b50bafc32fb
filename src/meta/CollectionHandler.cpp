/*
 * On each Step event finds the highest unit score on the board and hands it to OpenCard, for the
 * collection that was current when the handler was made. Dispose ends the subscription and with it
 * the updates.
 */
#include "src/meta/CollectionHandler.h"

#include <algorithm>
#include <optional>

#include "src/board/GameEvents.h"
#include "src/board/GameUnitMap.h"
#include "src/collections/CollectionDataHolder.h"

namespace Core::CollectionSystem {

CollectionHandler::CollectionHandler(CollectionDataHolder& collectionDataHolder, Game::GameUnitMap& gameUnitMap,
                                     Game::GameEvents& gameEvents)
    : _collectionDataHolder(collectionDataHolder),
      _gameUnitMap(gameUnitMap),
      _currentCollectionConfig(collectionDataHolder.GetCurrentCollectionConfig()) {
    _stepSubscription = gameEvents.Step.Subscribe([this] { OnStep(); });
}

void CollectionHandler::OnStep() {
    std::optional<int> highest;
    _gameUnitMap.Units().ForEach([&highest](const Game::Cell&, const Game::GameUnitData& unit) {
        // The first unit is compared with itself, so no starting value is needed: scores 2, 8, 4
        // give 2, 8, 8.
        highest = std::max(highest.value_or(unit.Score), unit.Score);
    });
    // A turn always leaves units on the board; an empty one has nothing to open.
    if (!highest) return;
    // Runs every turn with the board's present highest, even when it has not changed since the
    // last one.
    _collectionDataHolder.OpenCard(_currentCollectionConfig.Type, *highest);
}

void CollectionHandler::Dispose() {
    _stepSubscription.Reset();
}

}  // namespace Core::CollectionSystem
