#pragma once

#include <memory>

#include "engine/di/IInstaller.h"

namespace Core::CollectionSystem {
class CollectionConfigHolder;
}

namespace Core {

// The editor-made assets every scene may read: the collection assets.
class ProjectAssetInstaller final : public Engine::IInstaller {
public:
    // Reads the game's own collection assets.
    ProjectAssetInstaller();
    explicit ProjectAssetInstaller(std::shared_ptr<CollectionSystem::CollectionConfigHolder> collectionConfigHolder)
        : _collectionConfigHolder(std::move(collectionConfigHolder)) {}

    void Install(Engine::DiContainer& container) override;

private:
    std::shared_ptr<CollectionSystem::CollectionConfigHolder> _collectionConfigHolder;
};

}  // namespace Core
