/*
 * Builds a board skin from its parsed JSON asset, key by key, and can stamp a skin with a new
 * guid. Reading needs no particular key to be present.
 */
#include "src/collections/CollectionConfig.h"

#include <nlohmann/json.hpp>

#include "src/extensions/GuidGenerator.h"

namespace Core::CollectionSystem {

namespace {

// A missing colour, or a missing channel inside one, keeps the value that Engine::Color starts
// with, so an asset may name just the channels it changes.
Engine::Color ReadColor(const nlohmann::ordered_json& json, const char* key) {
    Engine::Color color;
    const auto it = json.find(key);
    if (it == json.end()) return color;
    color.r = it->value("r", color.r);
    color.g = it->value("g", color.g);
    color.b = it->value("b", color.b);
    color.a = it->value("a", color.a);
    return color;
}

}  // namespace

void CollectionConfig::SetUniqGuid() {
    Guid = Modules::CommonExtensions::GuidGenerator::NewGuid();
}

CollectionConfig CollectionConfig::FromJson(const nlohmann::ordered_json& json) {
    CollectionConfig config;
    config.Guid = json.value("Guid", std::string{});
    config.nameKey = json.value("nameKey", std::string{});
    config.Type = static_cast<CollectionType>(json.value("Type", 0));
    // Items keep the order of the file, and that order matters: a lookup by Score takes the first
    // match.
    for (const auto& item : json.value("Items", nlohmann::ordered_json::array()))
        config.Items.push_back({item.value("Score", 0), item.value("View", std::string{})});
    config.offsetY = json.value("offsetY", 0.0f);
    config.colorCube = ReadColor(json, "colorCube");
    config.upBackColor = ReadColor(json, "upBackColor");
    config.downBackColor = ReadColor(json, "downBackColor");
    return config;
}

}  // namespace Core::CollectionSystem
