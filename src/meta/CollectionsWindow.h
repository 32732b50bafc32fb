#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "src/collections/CollectionType.h"
#include "src/frame/BaseWindow.h"

namespace Engine {
class Button;
class Template;
class Transform;
}  // namespace Engine
namespace Core::CollectionSystem {
class CollectionDataHolder;
class CollectionConfigHolder;
struct CollectionConfig;
}  // namespace Core::CollectionSystem
namespace Core::Windows::ItemsView {
class CollectionCardView;
class CollectionItemView;
}  // namespace Core::Windows::ItemsView

namespace Core::Windows {

// The player's owned collections, the selected one marked, and the selected one's cards: open up to the highest
// value built, unknown above. Rebuilt from the holder on every show, so cards opened in play appear next time.
class CollectionsWindow final : public WindowSystem::BaseWindow {
public:
    struct EditorFields {
        Engine::Button* closeButton = nullptr;
        Engine::Transform* containerCollectionItems = nullptr;
        Engine::Transform* containerCollectionCards = nullptr;
        std::shared_ptr<const Engine::Template> collectionItemViewTemplate;
        std::shared_ptr<const Engine::Template> collectionCardViewTemplate;
    };
    void SetEditorFields(EditorFields fields);

    // The scene's container makes the rows and cards, so their own services are filled; it and the holders
    // outlive the window.
    void Construct(CollectionSystem::CollectionDataHolder& collectionDataHolder, Engine::DiContainer& container,
                   const CollectionSystem::CollectionConfigHolder& collectionConfigHolder);
    void Inject(Engine::DiContainer& container) override;

    // An owned collection without an asset throws before the window shows.
    void Show(const WindowSystem::OpenData& openData) override;
    void Hide() override;

    // The rows in the order made, and each collection's cards in item order.
    const std::vector<Engine::WeakRef<ItemsView::CollectionItemView>>& ItemsView() const { return _itemsView; }
    std::vector<ItemsView::CollectionCardView*> CardsOf(CollectionSystem::CollectionType type) const;

protected:
    void Awake() override;

private:
    void DestroyItemsView();
    void CreateCollectionItems();
    void CreateCollectionCards(const CollectionSystem::CollectionConfig& config, int lastOpenedValue);
    void ShowCollectionCards(CollectionSystem::CollectionType type, int lastOpenedValue);
    void UpdateCollectionItems();

    EditorFields _fields;
    Engine::ScopedSubscription _onClose;
    CollectionSystem::CollectionDataHolder* _collectionDataHolder = nullptr;
    Engine::DiContainer* _container = nullptr;
    const CollectionSystem::CollectionConfigHolder* _collectionConfigHolder = nullptr;

    std::vector<Engine::WeakRef<ItemsView::CollectionItemView>> _itemsView;
    std::vector<Engine::ScopedSubscription> _itemUpdates;  // one per row, in the same order
    std::map<CollectionSystem::CollectionType, std::vector<Engine::WeakRef<ItemsView::CollectionCardView>>>
        _collectionCardsView;
};

}  // namespace Core::Windows
