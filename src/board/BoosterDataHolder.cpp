/*
 * Keeps the booster counts as a list of entries searched by type. Reads and changes go through one
 * helper that guarantees the list exists. A change is announced only after it is stored, so a
 * listener that asks for the amount gets the new one.
 */
#include "src/board/BoosterDataHolder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Core::Game::Boosters {
namespace {

// Gives a record without a list an empty one, so even a plain read may fill in the record.
std::vector<BoosterSaveData>& ListOf(BoosterListSaveData& data) {
    if (!data.Boosters) data.Boosters = std::make_shared<std::vector<BoosterSaveData>>();
    return *data.Boosters;
}

}  // namespace

int BoosterDataHolder::GetAmountBoosters(BoosterType type) {
    const auto& list = ListOf(Data());
    const auto found = std::find_if(list.begin(), list.end(), [type](const auto& entry) { return entry.Type == type; });
    return found == list.end() ? 0 : found->Amount;
}

void BoosterDataHolder::ReduceBooster(BoosterType type) {
    auto& list = ListOf(Data());
    const auto found = std::find_if(list.begin(), list.end(),
                                    [type](const auto& entry) { return entry.Type == type && entry.Amount >= 1; });
    // An entry at zero counts as not found, so the decrement below cannot go negative.
    if (found == list.end()) throw std::runtime_error("booster" + BoosterTypeName(type) + " amount less zero!");
    --found->Amount;
    OnChangeAmount.Raise(type);
}

void BoosterDataHolder::AddBuster(BoosterType type, int amount) {
    auto& list = ListOf(Data());
    const auto found = std::find_if(list.begin(), list.end(), [type](const auto& entry) { return entry.Type == type; });
    if (found == list.end())
        list.push_back({type, amount});
    else
        found->Add(amount);
    OnChangeAmount.Raise(type);
}

bool BoosterDataHolder::CanAddBuster(BoosterType type, int amount) {
    // Added in 64 bits: 2147483647 + 1 would overflow an int, but here it compares as too large
    // and gives false.
    return std::int64_t{GetAmountBoosters(type)} + amount <= std::numeric_limits<int>::max();
}

BoosterListSaveData BoosterDataHolder::CreateDefault() {
    return {std::make_shared<std::vector<BoosterSaveData>>(std::vector<BoosterSaveData>{
        {BoosterType::Undo, 3},
        {BoosterType::Increase, 2},
        {BoosterType::DestroyChoose, 3},
        {BoosterType::DestroyRandom, 2},
        {BoosterType::RandomPlacing, 5},
    })};
}

}  // namespace Core::Game::Boosters
