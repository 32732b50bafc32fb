#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "src/collections/CollectionConfig.h"
#include "src/frame/Art.h"

namespace Engine {
class Sprite;
}

namespace Core::CollectionSystem {

// Every collection asset of the game, in the order lookups walk them.
class CollectionConfigHolder {
public:
    using SpriteLoader = std::function<std::shared_ptr<Engine::Sprite>(const std::string& path)>;

    explicit CollectionConfigHolder(std::vector<CollectionConfig> configs, SpriteLoader loadSprite = Art::Load);
    CollectionConfigHolder(const CollectionConfigHolder&) = delete;
    CollectionConfigHolder& operator=(const CollectionConfigHolder&) = delete;

    const std::vector<CollectionConfig> configs;

    // The item's picture, loaded once and shared by every view that shows it; none when it cannot be loaded.
    std::shared_ptr<Engine::Sprite> ViewOf(const CollectionItemConfig& item) const;

    // Reads the holder asset, which lists the collection assets by their paths under assets/.
    static std::shared_ptr<CollectionConfigHolder> Load(const std::string& path = "CollectionConfigHolder",
                                                        SpriteLoader loadSprite = Art::Load);

private:
    SpriteLoader _loadSprite;
    mutable std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> _views;
};

}  // namespace Core::CollectionSystem
