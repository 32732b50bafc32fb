#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonField.h"
#include "src/collections/CollectionItemSaveData.h"

namespace Core::CollectionSystem {

// The player's collections: the selected one and every owned one in the order gained.
struct CollectionSaveData {
    std::string selectCollectionGuid;
    // Null only until the holder first touches it; the file form of null is an empty array.
    std::shared_ptr<std::vector<CollectionItemSaveData>> collectionItems;

    bool operator==(const CollectionSaveData& other) const;
    int GetHashCode() const;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("selectCollectionGuid", &CollectionSaveData::selectCollectionGuid),
                          Engine::Field("collectionItems", &CollectionSaveData::collectionItems)};
    }
};

}  // namespace Core::CollectionSystem
