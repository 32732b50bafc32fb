#pragma once

#include <string>
#include <tuple>

#include "engine/core/JsonField.h"
#include "src/collections/CollectionType.h"

namespace Core::CollectionSystem {

// One owned collection in the saved record.
struct CollectionItemSaveData {
    std::string guid;
    CollectionType type = CollectionType::None;
    // The highest unit value whose card is open; 2 when the collection is gained.
    int lastOpenedValueCard = 0;

    bool operator==(const CollectionItemSaveData&) const = default;
    int GetHashCode() const;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("guid", &CollectionItemSaveData::guid),
                          Engine::Field("type", &CollectionItemSaveData::type),
                          Engine::Field("lastOpenedValueCard", &CollectionItemSaveData::lastOpenedValueCard)};
    }
};

}  // namespace Core::CollectionSystem
