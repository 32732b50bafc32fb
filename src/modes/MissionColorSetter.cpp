/*
 * Copies three colours of the current collection's config onto the block and the two backgrounds,
 * once, at the moment the container injects the component.
 */
#include "src/modes/MissionColorSetter.h"

#include "engine/di/DiContainer.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "src/collections/CollectionDataHolder.h"

namespace Core::Game::UI {

void MissionColorSetter::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.Resolve<CollectionSystem::CollectionDataHolder>());
}

// Each target is painted on its own, so a scene that leaves one of the references unset still gets
// the others coloured.
void MissionColorSetter::Constructor(CollectionSystem::CollectionDataHolder& collectionDataHolder) {
    const auto& config = collectionDataHolder.GetCurrentCollectionConfig();
    if (auto* cube = cubeImage.Get()) cube->color = config.colorCube;
    if (auto* up = upBackImage.Get()) up->color = config.upBackColor;
    if (auto* down = downBackImage.Get()) down->color = config.downBackColor;
}

}  // namespace Core::Game::UI
