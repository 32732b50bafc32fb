#pragma once

#include <string>

namespace Core::CollectionSystem {

// One card of a collection: a unit value and its picture.
struct CollectionItemConfig {
    int Score = 0;
    // The picture's path under assets/, as the asset names it; loaded on first use (CollectionConfigHolder::ViewOf).
    std::string View;
};

}  // namespace Core::CollectionSystem
