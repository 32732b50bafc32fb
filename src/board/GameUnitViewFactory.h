#pragma once

#include <functional>
#include <memory>

#include "engine/core/WeakRef.h"

namespace Engine {
class DiContainer;
class Sprite;
class Template;
class Transform;
}  // namespace Engine

namespace Core::CollectionSystem {
class CollectionDataHolder;
}

namespace Core::Game {

class GameUnitView;
class GameUnitData;

// Makes unit views from the unit template, dressed in the selected collection's pictures.
class GameUnitViewFactory {
public:
    // What the selected collection gives a unit: its picture and the collection's vertical offset.
    struct UnitLook {
        std::shared_ptr<Engine::Sprite> sprite;
        float offsetY = 0.0f;
    };
    using LookSource = std::function<UnitLook(int score)>;

    // Pictures and offset of the collection selected in the holder.
    GameUnitViewFactory(Engine::DiContainer& container, const Engine::Template& unitTemplate,
                        Engine::Transform& rootGameUnitView,
                        CollectionSystem::CollectionDataHolder& collectionDataHolder);
    GameUnitViewFactory(Engine::DiContainer& container, const Engine::Template& unitTemplate,
                        Engine::Transform& rootGameUnitView, LookSource looks);
    GameUnitViewFactory(const GameUnitViewFactory&) = delete;
    GameUnitViewFactory& operator=(const GameUnitViewFactory&) = delete;

    // A new view at the record's cell under the unit root, initialised from the record.
    GameUnitView& Create(const GameUnitData& data);

private:
    Engine::DiContainer& _container;
    const Engine::Template& _unitTemplate;
    Engine::WeakRef<Engine::Transform> _root;
    LookSource _looks;
};

}  // namespace Core::Game
