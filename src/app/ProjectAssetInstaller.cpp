/*
 * Loads the collection configuration once, when the installer is constructed, and binds that same
 * instance into the container on Install.
 */
#include "src/app/ProjectAssetInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/meta/CollectionConfigHolder.h"

namespace Core {

ProjectAssetInstaller::ProjectAssetInstaller() : _collectionConfigHolder(CollectionSystem::CollectionConfigHolder::Load()) {}

void ProjectAssetInstaller::Install(Engine::DiContainer& container) {
    container.BindInstance(_collectionConfigHolder);
}

}  // namespace Core
