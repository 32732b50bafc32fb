/*
 * Builds the collection list anew on each Show: the old rows and cards are removed, then each
 * owned collection gets a row and its cards from templates. The data holder says which collections
 * are owned, which one is selected and how far each is opened; the config holder supplies their
 * assets. Each row's Update event leads back to UpdateCollectionItems, which marks the rows again
 * and swaps the visible cards. Rows and cards belong to the scene and are held here by weak
 * references, so they are tested before use. Construct must run before the first Show.
 */
#include "src/meta/CollectionsWindow.h"

#include <algorithm>
#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/collections/CollectionConfigHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/WindowInfrastructure.h"
#include "src/meta/CollectionCardView.h"
#include "src/meta/CollectionItemView.h"

namespace Core::Windows {

using CollectionSystem::CollectionConfig;
using CollectionSystem::CollectionType;
using ItemsView::CollectionCardView;
using ItemsView::CollectionItemView;

namespace {

// Instantiates the template under the parent and returns its T component. A template without that
// component throws, and the fresh object is destroyed first so that no stray child stays in the
// container. The caller gets a reference only; the object lives in the scene.
template <typename T>
T& Make(const std::shared_ptr<const Engine::Template>& original, Engine::Transform* parent,
        Engine::DiContainer& container, const char* what) {
    if (!original) throw std::logic_error(std::string("The collections window has no ") + what + " template");
    Engine::GameObject& object = Engine::Instantiate(*original, parent, container);
    auto* view = object.GetComponent<T>();
    if (!view) {
        Engine::Destroy(&object);
        throw std::logic_error(std::string("The collections window's ") + what + " template makes no " + what);
    }
    return *view;
}

}  // namespace

void CollectionsWindow::SetEditorFields(EditorFields fields) {
    _fields = std::move(fields);
}

// Keeps the addresses only. Building the list dereferences all three without a test, so this has
// to come before Show.
void CollectionsWindow::Construct(CollectionSystem::CollectionDataHolder& collectionDataHolder,
                                  Engine::DiContainer& container,
                                  const CollectionSystem::CollectionConfigHolder& collectionConfigHolder) {
    _collectionDataHolder = &collectionDataHolder;
    _container = &container;
    _collectionConfigHolder = &collectionConfigHolder;
}

void CollectionsWindow::Inject(Engine::DiContainer& container) {
    BaseWindow::Inject(container);
    Construct(*container.ResolveLongLived<CollectionSystem::CollectionDataHolder>(), container,
              *container.ResolveLongLived<CollectionSystem::CollectionConfigHolder>());
}

void CollectionsWindow::Awake() {
    BaseWindow::Awake();
    // The button is optional: without one, the window closes only through other calls to Hide.
    if (auto* close = _fields.closeButton) _onClose = close->onClick.Subscribe([this] { Hide(); });
}

void CollectionsWindow::Show(const WindowSystem::OpenData& openData) {
    // The old views go first, since creation appends to the same row list and containers. The base
    // shows the window last, once the list is complete.
    DestroyItemsView();
    CreateCollectionItems();
    BaseWindow::Show(openData);
}

void CollectionsWindow::Hide() {
    // Either the infrastructure or its audio may be absent; the window then hides without a sound.
    if (auto* audio = Infrastructure() ? Infrastructure()->AudioSystem() : nullptr)
        audio->PlaySound(Audio::Sound::MenuClick);
    BaseWindow::Hide();
}

// Returns plain pointers to the cards still alive, so don't keep them across a rebuild. A type
// without cards gives an empty list.
std::vector<CollectionCardView*> CollectionsWindow::CardsOf(CollectionType type) const {
    std::vector<CollectionCardView*> cards;
    if (const auto found = _collectionCardsView.find(type); found != _collectionCardsView.end())
        for (const auto& card : found->second)
            if (auto* live = card.Get()) cards.push_back(live);
    return cards;
}

// Destroyed objects go at the end of the frame; until then they are hidden, so the grids lay out only the new ones.
void CollectionsWindow::DestroyItemsView() {
    // The subscriptions end before their rows do, so a row on its way out can't call
    // UpdateCollectionItems.
    _itemUpdates.clear();
    const auto remove = [](Engine::GameObject& object) {
        object.SetActive(false);
        Engine::Destroy(&object);
    };
    for (const auto& row : _itemsView)
        if (auto* live = row.Get()) remove(live->gameObject());
    for (auto& [type, cards] : _collectionCardsView) {
        for (const auto& card : cards)
            if (auto* live = card.Get()) remove(live->gameObject());
        cards.clear();
    }
    _collectionCardsView.clear();
    _itemsView.clear();
}

void CollectionsWindow::CreateCollectionItems() {
    const CollectionConfig& selected = _collectionDataHolder->GetCurrentCollectionConfig();
    const auto& assets = _collectionConfigHolder->configs;
    // First pass: every owned type is matched to its asset before a row is made, so a missing
    // asset throws without leaving a half-built list. The pointers lead into the config holder's
    // own list and serve only during this call.
    std::vector<const CollectionConfig*> owned;
    for (const CollectionType type : _collectionDataHolder->GetAvailableCollectionsType()) {
        const auto asset = std::find_if(assets.begin(), assets.end(),
                                        [type](const CollectionConfig& config) { return config.Type == type; });
        if (asset == assets.end())
            throw std::runtime_error("No collection asset for the owned collection " +
                                     CollectionSystem::CollectionTypeName(type));
        owned.push_back(&*asset);
    }
    // Second pass, in the order the holder gives the types. If the selected collection isn't among
    // the owned ones, no row is marked and all cards stay hidden.
    for (const CollectionConfig* config : owned) {
        auto& row = Make<CollectionItemView>(_fields.collectionItemViewTemplate, _fields.containerCollectionItems,
                                             *_container, "row");
        // The highest opened value picks the row's picture and divides its cards. With 8, the
        // cards of score 2, 4 and 8 are open and the one of 16 is unknown.
        const int lastOpened = _collectionDataHolder->LastOpenedValueByCollectionType(config->Type);
        row.Init(config->Type, config->nameKey, _collectionDataHolder->GetViewByScore(config->Type, lastOpened));
        // The cards must exist before ShowCollectionCards below, which looks them up by type.
        CreateCollectionCards(*config, lastOpened);
        if (config->Type == selected.Type) {
            row.SetSelectedView();
            ShowCollectionCards(config->Type, lastOpened);
        } else {
            row.SetSelectView();
        }
        // The row's event carries no type here: the handler asks the holder for the selection, so
        // the holder has to be changed before the event is raised.
        _itemUpdates.push_back(row.Update.Subscribe([this] { UpdateCollectionItems(); }));
        _itemsView.emplace_back(&row);
    }
}

void CollectionsWindow::CreateCollectionCards(const CollectionConfig& config, int lastOpenedValue) {
    auto& cards = _collectionCardsView[config.Type];
    cards.clear();
    for (const auto& item : config.Items) {
        if (item.Score <= 0) continue;  // the special units have no cards
        auto& card = Make<CollectionCardView>(_fields.collectionCardViewTemplate, _fields.containerCollectionCards,
                                              *_container, "card");
        card.Init(item.Score, _collectionDataHolder->GetViewByScore(config.Type, item.Score));
        if (lastOpenedValue < item.Score)
            card.SetUnKnowView();
        else
            card.SetOpenedView();
        // Cards of all collections share one container, so each starts hidden and only the
        // selected collection's are switched on.
        card.gameObject().SetActive(false);
        cards.emplace_back(&card);
    }
}

void CollectionsWindow::ShowCollectionCards(CollectionType type, int lastOpenedValue) {
    // Every collection's cards are hidden first, so the previous selection leaves nothing behind
    // in the shared container.
    for (const auto& [cardsType, cards] : _collectionCardsView)
        for (const auto& card : cards)
            if (auto* live = card.Get()) live->gameObject().SetActive(false);
    const auto found = _collectionCardsView.find(type);
    if (found == _collectionCardsView.end()) return;
    for (const auto& card : found->second) {
        auto* live = card.Get();
        if (!live) continue;
        // The view is reset before the opened or unknown look is set again from the value passed
        // in, as that value may differ from the one at creation.
        live->SetDefaultView();
        if (lastOpenedValue < live->Value())
            live->SetUnKnowView();
        else
            live->SetOpenedView();
        live->gameObject().SetActive(true);
    }
}

// Marks the existing rows again after a selection, without making or destroying any objects. Each
// row goes back to its default view before it takes its new state.
void CollectionsWindow::UpdateCollectionItems() {
    const CollectionType selected = _collectionDataHolder->GetCurrentCollectionConfig().Type;
    for (const auto& row : _itemsView) {
        auto* live = row.Get();
        if (!live) continue;
        live->SetDefaultView();
        if (live->Type() == selected) {
            live->SetSelectedView();
            ShowCollectionCards(selected, _collectionDataHolder->LastOpenedValueByCollectionType(selected));
        } else {
            live->SetSelectView();
        }
    }
}

}  // namespace Core::Windows
