#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "src/data/DataHolder.h"
#include "src/meta/GemSaveData.h"

namespace Core::Gem {

// The wallet. A new player starts with 110 gems; every change is saved one frame later and told through
// UpdateGemBalance with the new balance.
class GemDataHolder : public Data::DataHolder<GemSaveData> {
public:
    static constexpr int DefaultAmount = 110;

    using DataHolder::DataHolder;

    Engine::Event<int> UpdateGemBalance;

    int AmountGems() { return Data().Amount; }
    // Any amount, negative ones included: the callers decide.
    void AddGems(int amount);
    bool CanTakeGems(int amount) { return AmountGems() >= amount; }
    // Takes nothing, and tells nothing, when the balance does not cover the amount.
    void TakeGems(int amount);

protected:
    GemSaveData CreateDefault() override { return {DefaultAmount}; }
};

}  // namespace Core::Gem
