/*
 * Turns a unit record into a view standing at its cell: the template is instantiated under the
 * root and moved into place, and the view is then initialised with the record and the look that a
 * replaceable function gives for its score.
 */
#include "src/board/GameUnitViewFactory.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/board/GameUnitData.h"
#include "src/board/GameUnitView.h"
#include "src/board/GameUtil.h"
#include "src/collections/CollectionDataHolder.h"

namespace Core::Game {

GameUnitViewFactory::GameUnitViewFactory(Engine::DiContainer& container, const Engine::Template& unitTemplate,
                                         Engine::Transform& rootGameUnitView,
                                         CollectionSystem::CollectionDataHolder& collectionDataHolder)
    : GameUnitViewFactory(container, unitTemplate, rootGameUnitView, [&collectionDataHolder](int score) {
          // Read at every Create, so a change of collection dresses only the units made
          // afterwards; the holder is captured by reference and must outlive the factory.
          const CollectionSystem::CollectionConfig& collection = collectionDataHolder.GetCurrentCollectionConfig();
          return UnitLook{collectionDataHolder.GetViewByScore(collection.Type, score), collection.offsetY};
      }) {}

GameUnitViewFactory::GameUnitViewFactory(Engine::DiContainer& container, const Engine::Template& unitTemplate,
                                         Engine::Transform& rootGameUnitView, LookSource looks)
    : _container(container), _unitTemplate(unitTemplate), _root(&rootGameUnitView), _looks(std::move(looks)) {}

GameUnitView& GameUnitViewFactory::Create(const GameUnitData& data) {
    Engine::GameObject& made = Engine::Instantiate(_unitTemplate, _root.Get(), _container);
    // The cell (3, 1) lands at world (2, 2).
    const Engine::Vector2 cell = GameUtil::CellToWorldPos(data.GetCell());
    made.transform().SetPosition({cell.x, cell.y, 0.0f});
    auto* view = made.GetComponent<GameUnitView>();
    if (!view) throw std::logic_error("The unit template has no GameUnitView on its root");
    // An empty look source is allowed and gives no sprite and a zero offset.
    const UnitLook look = _looks ? _looks(data.Score) : UnitLook{};
    view->Init(data, look.sprite, look.offsetY);
    return *view;
}

}  // namespace Core::Game
