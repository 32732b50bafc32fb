/*
 * Loads the mission settings and the collection configuration while the installer is constructed,
 * then binds those same instances when it is installed. A load that throws therefore ends
 * construction before either holder is bound.
 */
#include "src/composition/ProjectAssetInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/collections/CollectionConfigHolder.h"
#include "src/modes/MissionSettingsHolder.h"

namespace Core {

ProjectAssetInstaller::ProjectAssetInstaller()
    : _missionSettingsHolder(Game::Mission::MissionSettingsHolder::Load()),
      _collectionConfigHolder(CollectionSystem::CollectionConfigHolder::Load()) {}

// Takes a ready collection holder from the caller; the missions are still loaded here.
ProjectAssetInstaller::ProjectAssetInstaller(
    std::shared_ptr<CollectionSystem::CollectionConfigHolder> collectionConfigHolder)
    : _missionSettingsHolder(Game::Mission::MissionSettingsHolder::Load()),
      _collectionConfigHolder(std::move(collectionConfigHolder)) {}

void ProjectAssetInstaller::Install(Engine::DiContainer& container) {
    container.BindInstance(_missionSettingsHolder);
    container.BindInstance(_collectionConfigHolder);
}

}  // namespace Core
