#pragma once

#include "engine/core/Event.h"
#include "src/board/BoosterListSaveData.h"
#include "src/data/DataHolder.h"

namespace Core::Game::Boosters {

// The booster stock; every change is saved one frame later.
class BoosterDataHolder : public Data::DataHolder<BoosterListSaveData> {
public:
    using DataHolder::DataHolder;

    // The first entry's count; 0 when the type has no entry.
    int GetAmountBoosters(BoosterType type);
    // Throws when no entry of the type holds one: the boosters check the count before every use.
    void ReduceBooster(BoosterType type);
    // Appends an entry for a type that has none; a stock stops at its maximum.
    void AddBuster(BoosterType type, int amount);
    // Whether `amount` more fit under the stock's maximum.
    bool CanAddBuster(BoosterType type, int amount);

    // The type whose count has just changed, so what shows a count can follow a use or a purchase at once.
    Engine::Event<BoosterType> OnChangeAmount;

protected:
    BoosterListSaveData CreateDefault() override;
};

}  // namespace Core::Game::Boosters
