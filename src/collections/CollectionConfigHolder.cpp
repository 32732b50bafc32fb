/*
 * Loads the collection assets named in a list asset and serves the pictures of their cards.
 * Configs are read eagerly and in list order, while a picture is loaded when a view first asks for
 * it and is then kept by path.
 */
#include "src/collections/CollectionConfigHolder.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/platform/Resources.h"

namespace Core::CollectionSystem {

// The list is const from here on, so references and pointers to its configs stay valid while the
// holder lives; CollectionDataHolder keeps such a pointer.
CollectionConfigHolder::CollectionConfigHolder(std::vector<CollectionConfig> configs, SpriteLoader loadSprite)
    : configs(std::move(configs)), _loadSprite(std::move(loadSprite)) {}

std::shared_ptr<Engine::Sprite> CollectionConfigHolder::ViewOf(const CollectionItemConfig& item) const {
    if (item.View.empty()) return nullptr;
    if (const auto found = _views.find(item.View); found != _views.end()) return found->second;
    // A picture that failed stays failed, so a missing file is reported once, not on every unit drawn.
    auto sprite = _loadSprite ? _loadSprite(item.View) : nullptr;
    // Keyed by path, so two cards naming the same picture share one sprite.
    _views.emplace(item.View, sprite);
    return sprite;
}

std::shared_ptr<CollectionConfigHolder> CollectionConfigHolder::Load(const std::string& path, SpriteLoader loadSprite) {
    const auto holder = Engine::JsonUtility::Parse(Engine::Resources::LoadText(path));
    std::vector<CollectionConfig> configs;
    for (const auto& asset : holder.value("configs", nlohmann::ordered_json::array())) {
        const std::string assetPath = asset.get<std::string>();
        // One unreadable asset stops the whole load; the rethrown error adds which asset it was.
        try {
            configs.push_back(
                CollectionConfig::FromJson(Engine::JsonUtility::Parse(Engine::Resources::LoadText(assetPath))));
        } catch (const std::exception& e) {
            throw std::runtime_error("Collection asset " + assetPath + " cannot be read: " + e.what());
        }
    }
    return std::make_shared<CollectionConfigHolder>(std::move(configs), std::move(loadSprite));
}

}  // namespace Core::CollectionSystem
