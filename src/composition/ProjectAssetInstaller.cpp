#include "src/composition/ProjectAssetInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/collections/CollectionConfigHolder.h"

namespace Core {

ProjectAssetInstaller::ProjectAssetInstaller()
    : _collectionConfigHolder(CollectionSystem::CollectionConfigHolder::Load()) {}

void ProjectAssetInstaller::Install(Engine::DiContainer& container) {
    container.BindInstance(_collectionConfigHolder);
}

}  // namespace Core
