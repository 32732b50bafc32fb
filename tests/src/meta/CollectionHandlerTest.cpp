/*
 * Checks that a step of the game opens the units of a collection up to the highest one on the
 * board. The handler listens to the step event, reads the map and passes the value on to the
 * collection holder, which the tests then ask for the last opened value. Each test places units,
 * raises the event by hand and starts from Holland opened up to 8.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "src/board/GameEvents.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/meta/CollectionHandler.h"
#include "tests/src/board/BoardFixture.h"
#include "tests/src/data/HolderFixture.h"

namespace Core::CollectionSystem {
namespace {

// A game scene's board and notifications over the project's collection holder, Holland owned and selected.
class CollectionHandlerTest : public SaveTest::HolderFixture {
protected:
    CollectionHandlerTest() {
        // The loader returns null for every picture, as these tests look at opened values only.
        collections = std::make_unique<CollectionDataHolder>(
            CollectionConfigHolder::Load("CollectionConfigHolder", [](const std::string&) { return nullptr; }),
            _store.Provider, Registry());
        collections->AddCollection(CollectionType::Holland, 8);
        collections->SetSelectCollection(CollectionType::Holland);
    }

    std::unique_ptr<CollectionDataHolder> collections;
    Game::Testing::Board board{Game::Testing::MakeSetting(4, 4)};
    Game::GameEvents events;
};

TEST_F(CollectionHandlerTest, AStepOpensTheStartingCollectionUpToTheHighestUnit) {
    // Has to be made while Holland is selected, since the handler keeps the collection it starts
    // with. So Holland rises from 8 to 64, and Default stays at 2.
    CollectionHandler handler(*collections, *board.map, events);
    collections->SetSelectCollection(CollectionType::Default);  // from now on only later scenes draw Default
    board.Place({"2 . . 4", ". 64 . .", ". . 0 .", "-1 . . 32"});
    events.Step.Raise();
    EXPECT_EQ(collections->LastOpenedValueByCollectionType(CollectionType::Holland), 64);
    EXPECT_EQ(collections->LastOpenedValueByCollectionType(CollectionType::Default), 2);
    handler.Dispose();
}

TEST_F(CollectionHandlerTest, BoardsBelowTheOpenedValueOpenNothing) {
    // The highest unit of the first case is 4, which must not lower the opened 8. The second has
    // only special units, and the third leaves no unit to take a highest from.
    const struct {
        const char* name;
        std::vector<std::string> rows;
    } cases[] = {
        {"lower units", {"2 4", ". ."}},
        {"special units only", {"0 -1", "-2 ."}},
        {"no units", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Testing::Board fresh{Game::Testing::MakeSetting(2, 2)};
        CollectionHandler handler(*collections, *fresh.map, events);
        fresh.Place(c.rows);
        events.Step.Raise();
        EXPECT_EQ(collections->LastOpenedValueByCollectionType(CollectionType::Holland), 8);
        // The events outlive each turn of the loop, so a handler left listening would be called
        // after its own board is gone.
        handler.Dispose();
    }
}

TEST_F(CollectionHandlerTest, ADisposedHandlerNoLongerListens) {
    CollectionHandler handler(*collections, *board.map, events);
    handler.Dispose();
    EXPECT_FALSE(events.Step.HasSubscribers());
    // 128 lies above the opened 8 and would raise it if the handler still listened.
    board.Place({"128"});
    events.Step.Raise();
    EXPECT_EQ(collections->LastOpenedValueByCollectionType(CollectionType::Holland), 8);
}

}  // namespace
}  // namespace Core::CollectionSystem
