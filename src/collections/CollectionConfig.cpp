/*
 * Builds a collection skin from its JSON asset and can give a skin a new identity. Parsing fills a
 * default-made config key by key, with the three colours read through one shared helper. Cards are
 * added in the order in which the asset lists them.
 */
#include "src/collections/CollectionConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"

#include "src/extensions/GuidGenerator.h"

namespace Core::CollectionSystem {

namespace {

using Engine::AuthoredJson;

// A missing colour keeps the default of Engine::Color, and so does each missing channel: an object
// with only r sets r alone.
Engine::Color ReadColor(const nlohmann::ordered_json& json, const char* key) {
    Engine::Color color;
    const auto it = json.find(key);
    if (it == json.end()) return color;
    return AuthoredJson::Within(key, [&] {
        color.r = AuthoredJson::Number(*it, "r", color.r);
        color.g = AuthoredJson::Number(*it, "g", color.g);
        color.b = AuthoredJson::Number(*it, "b", color.b);
        color.a = AuthoredJson::Number(*it, "a", color.a);
        return color;
    });
}

}  // namespace

// Player records refer to a collection by this text, so a new value cuts the link:
// CollectionDataHolder::Damage reports a saved item whose guid no asset has.
void CollectionConfig::SetUniqGuid() {
    Guid = Modules::CommonExtensions::GuidGenerator::NewGuid();
}

CollectionConfig CollectionConfig::FromJson(const nlohmann::ordered_json& json) {
    CollectionConfig config;
    config.Guid = AuthoredJson::Text(json, "Guid", {});
    config.nameKey = AuthoredJson::Text(json, "nameKey", {});
    config.Type = static_cast<CollectionType>(AuthoredJson::WholeNumber(json, "Type", 0));
    AuthoredJson::ForEach(json, "Items", [&config](const nlohmann::ordered_json& item) {
        config.Items.push_back({AuthoredJson::WholeNumber(item, "Score", 0), AuthoredJson::Text(item, "View", {})});
    });
    config.offsetY = AuthoredJson::Number(json, "offsetY", 0.0f);
    config.colorCube = ReadColor(json, "colorCube");
    config.upBackColor = ReadColor(json, "upBackColor");
    config.downBackColor = ReadColor(json, "downBackColor");
    return config;
}

}  // namespace Core::CollectionSystem
