#pragma once

#include <memory>

#include "engine/di/IInstaller.h"

namespace Core::CollectionSystem {
class CollectionConfigHolder;
}

namespace Core::Game::Mission {
class MissionSettingsHolder;
}

namespace Core {

// The editor-made assets every scene may read: the ordered mission list, then the collection assets.
class ProjectAssetInstaller final : public Engine::IInstaller {
public:
    // Reads the game's own missions and collection assets; a mission that cannot be played stops the start.
    ProjectAssetInstaller();
    explicit ProjectAssetInstaller(std::shared_ptr<CollectionSystem::CollectionConfigHolder> collectionConfigHolder);

    void Install(Engine::DiContainer& container) override;

private:
    std::shared_ptr<Game::Mission::MissionSettingsHolder> _missionSettingsHolder;
    std::shared_ptr<CollectionSystem::CollectionConfigHolder> _collectionConfigHolder;
};

}  // namespace Core
