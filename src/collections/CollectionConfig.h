#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "src/collections/CollectionItemConfig.h"
#include "src/collections/CollectionType.h"

namespace Core::CollectionSystem {

// A skin for the board, made in the editor: a picture per unit value, their vertical offset and the mission board's
// colours. Read only at run time.
struct CollectionConfig {
    std::string Guid;
    std::string nameKey;
    CollectionType Type = CollectionType::None;
    // In the order the collections window shows the cards.
    std::vector<CollectionItemConfig> Items;
    float offsetY = 0.0f;
    Engine::Color colorCube;
    Engine::Color upBackColor;
    Engine::Color downBackColor;

    // Editor-time: gives the asset a new random identity in the 36-character text form.
    void SetUniqGuid();

    // Absent keys keep their defaults; a key of the wrong kind throws.
    static CollectionConfig FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Core::CollectionSystem
