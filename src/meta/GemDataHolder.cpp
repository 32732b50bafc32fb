#include "src/meta/GemDataHolder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Core::Gem {

void GemDataHolder::AddGems(int amount) {
    // Held at the ends of int rather than wrapping round: a balance never flips sign by overflow.
    const std::int64_t sum = std::int64_t{Data().Amount} + amount;
    Data().Amount = static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    UpdateGemBalance.Raise(AmountGems());
}

void GemDataHolder::TakeGems(int amount) {
    if (!CanTakeGems(amount)) return;
    Data().Amount -= amount;
    UpdateGemBalance.Raise(AmountGems());
}

}  // namespace Core::Gem
