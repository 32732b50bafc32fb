/*
 * Compares and hashes saved collection records by content, so two records with separate but equal
 * item lists can match.
 */
#include "src/collections/CollectionSaveData.h"

#include <cstdint>
#include <functional>

#include "src/extensions/ComparisonHelper.h"

namespace Core::CollectionSystem {

using Modules::CommonExtensions::ComparisonHelper;

namespace {
// Keeps the low 32 bits of the library's hash. Its values are not fixed by the standard, so they
// suit comparison in memory and not storage.
int HashOf(const std::string& text) {
    return static_cast<int>(static_cast<std::uint32_t>(std::hash<std::string>{}(text)));
}
}  // namespace

int CollectionItemSaveData::GetHashCode() const {
    std::uint32_t hash = static_cast<std::uint32_t>(HashOf(guid));
    // Multiplication binds before the xor, and unsigned arithmetic wraps where int could overflow.
    // A hash of 1 with type 2 gives 397 ^ 2 = 399.
    hash = hash * 397u ^ static_cast<std::uint32_t>(type);
    hash = hash * 397u ^ static_cast<std::uint32_t>(lastOpenedValueCard);
    return static_cast<int>(hash);
}

bool CollectionSaveData::operator==(const CollectionSaveData& other) const {
    return ComparisonHelper::SafeSequenceEqual(collectionItems, other.collectionItems) &&
           selectCollectionGuid == other.selectCollectionGuid;
}

int CollectionSaveData::GetHashCode() const {
    // A record without a list contributes 0 for its items.
    const std::uint32_t items =
        collectionItems ? static_cast<std::uint32_t>(ComparisonHelper::ToHashCode(*collectionItems)) : 0u;
    return static_cast<int>(items * 397u ^ static_cast<std::uint32_t>(HashOf(selectCollectionGuid)));
}

}  // namespace Core::CollectionSystem
