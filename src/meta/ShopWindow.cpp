/*
 * Shows the shop as a chooser of four tabs and builds a tab's goods each time that tab is opened.
 * Awake fills the table of tab elements and subscribes the tab buttons; OpenTab then hides the old
 * tab, and ShowContent makes new item views from the config. The current tab is the state these
 * steps share, with None meaning that the chooser is up. The gem balance is followed from Show
 * until Hide.
 */
#include "src/meta/ShopWindow.h"

#include <any>
#include <stdexcept>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/WindowInfrastructure.h"
#include "src/meta/GemDataHolder.h"
#include "src/meta/ShopItemView.h"

namespace Core::Windows {
namespace {

using Shop::ShopTab;

template <typename T>
T& ElementAt(Engine::GameObject& root, const std::string& path) {
    auto* found = LayoutAsset::Element(root, path).GetComponent<T>();
    if (!found) throw std::logic_error("The shop window's " + path + " has the wrong kind");
    return *found;
}

// Collects addresses and not copies, because copying into the base type would cut off the booster
// or collection type. The pointers hold only while the config's vectors stay unchanged.
template <typename Config>
void AddAll(std::vector<const Shop::ShopItemConfig*>& list, const std::vector<Config>& configs) {
    for (const Config& config : configs) list.push_back(&config);
}

}  // namespace

// The container is kept because items are injected when a tab opens, long after the window's own
// injection.
void ShopWindow::Constructor(Gem::GemDataHolder& gemDataHolder, Engine::DiContainer& container) {
    _gemDataHolder = &gemDataHolder;
    _container = &container;
}

void ShopWindow::Inject(Engine::DiContainer& container) {
    BaseWindow::Inject(container);
    Constructor(*container.ResolveLongLived<Gem::GemDataHolder>(), container);
}

void ShopWindow::Awake() {
    BaseWindow::Awake();
    Engine::GameObject& root = gameObject();
    _amountGems = &ElementAt<Engine::Text>(root, "Panel/Balance/Amount");
    _tabsRoot = &LayoutAsset::Element(root, "Panel/Tabs");
    const struct {
        ShopTab tab;
        const char* name;
    } tabs[] = {{ShopTab::Collection, "Collection"},
                {ShopTab::Gems, "Gems"},
                {ShopTab::Boosters, "Boosters"},
                {ShopTab::NoAds, "NoAds"}};
    // The name yields the paths: "Boosters" gives the button Panel/Tabs/BoostersTab, the root
    // Panel/Boosters and the list Panel/Boosters/List/Items. The entry made here is what the later
    // lookups with at rely on, so a new tab needs a row in this table.
    for (const auto& entry : tabs) {
        const ShopTab tab = entry.tab;
        ShopContent& content = _contents[tab];
        const std::string folder = std::string("Panel/") + entry.name;
        content.tabButton = &ElementAt<Engine::Button>(root, "Panel/Tabs/" + std::string(entry.name) + "Tab");
        content.contentRoot = &LayoutAsset::Element(root, folder);
        content.content = &LayoutAsset::Element(root, folder + "/List/Items").transform();
        _subscriptions.push_back(content.tabButton.Get()->onClick.Subscribe([this, tab] { OpenTab(tab); }));
    }
    _subscriptions.push_back(
        ElementAt<Engine::Button>(root, "Panel/CloseButton").onClick.Subscribe([this] { Hide(); }));
}

void ShopWindow::Show(const WindowSystem::OpenData& openData) {
    BaseWindow::Show(openData);
    // Replacing the subscription keeps one however often the shop is shown.
    _onBalance = _gemDataHolder->UpdateGemBalance.Subscribe([this](int amount) { UpdateGemBalance(amount); });
    // Written directly as well, so the text is right before the balance next changes.
    UpdateGemBalance(_gemDataHolder->AmountGems());
    HideContent();
    // The shop always opens on its tab chooser.
    _currentTab = ShopTab::None;
}

// The content must be hidden before the current tab is cleared, since HideContent reads it to know
// what to hide.
void ShopWindow::Hide() {
    HideContent();
    _currentTab = ShopTab::None;
    Click();
    BaseWindow::Hide();
    _onBalance.Reset();
}

// Returns to the chooser but leaves the current tab as it is; the caller sets it next. With no tab
// open it does nothing.
void ShopWindow::HideContent() {
    if (_currentTab == ShopTab::None) return;
    if (auto* root = _contents.at(_currentTab).contentRoot.Get()) root->SetActive(false);
    if (auto* tabs = _tabsRoot.Get()) tabs->SetActive(true);
}

// Asking for the open tab again neither rebuilds it nor plays a sound. HideContent turns the
// chooser on, so the chooser must be switched off after it. Going from Collection to Gems hides
// the Collection root, shows and hides the chooser, then shows the Gems root.
void ShopWindow::OpenTab(ShopTab shopTab) {
    if (shopTab == _currentTab) return;
    HideContent();
    if (auto* tabs = _tabsRoot.Get()) tabs->SetActive(false);
    _currentTab = shopTab;
    ShowContent(shopTab);
}

// Building anew at each opening lets the items pick up what has changed since, such as a
// collection now owned, and gives them buttons that are not yet spent.
void ShopWindow::ShowContent(ShopTab shopTab) {
    // The list first, so a value that is no tab fails with its own message.
    const std::vector<const Shop::ShopItemConfig*> configs = GetShopItemConfig(shopTab);
    ShopContent& content = _contents.at(shopTab);
    if (auto* root = content.contentRoot.Get()) root->SetActive(true);
    // Hidden at once as well: a destroy lands at the end of the frame, and the list must not lay out both builds.
    for (const auto& view : content.itemsView) {
        if (auto* live = view.Get()) {
            live->gameObject().SetActive(false);
            Engine::GameObject::Destroy(&live->gameObject());
        }
    }
    content.itemsView.clear();
    // Items appear in the order of the config. Instantiate receives the container so the view has
    // its services by the time Init uses them.
    for (const Shop::ShopItemConfig* config : configs) {
        Engine::GameObject& made = Engine::Instantiate(*config->itemViewTemplate, content.content.Get(), *_container);
        auto* view = made.GetComponent<Shop::ShopItemView>();
        if (!view)
            throw std::logic_error("The shop item template " + config->itemViewTemplate->name() + " has no item view");
        view->Init(*config);
        content.itemsView.emplace_back(view);
    }
    Click();
}

// Gems gives an empty list and is no error, so its tab opens without items. None and unknown
// values throw.
std::vector<const Shop::ShopItemConfig*> ShopWindow::GetShopItemConfig(ShopTab shopTab) const {
    std::vector<const Shop::ShopItemConfig*> list;
    switch (shopTab) {
        case ShopTab::Collection:
            AddAll(list, _shopConfig->collectionShopData);
            break;
        case ShopTab::Gems:
            break;
        case ShopTab::Boosters:
            AddAll(list, _shopConfig->boostersShopData);
            break;
        case ShopTab::NoAds:
            AddAll(list, _shopConfig->noAdsShopData);
            break;
        default:
            throw std::invalid_argument("Wrong type!");
    }
    return list;
}

void ShopWindow::UpdateGemBalance(int amount) {
    if (auto* text = _amountGems.Get()) text->text = std::to_string(amount);
}

// Only for the four tabs registered in Awake; at adds no entry for another value.
const ShopContent& ShopWindow::Content(ShopTab shopTab) const {
    return _contents.at(shopTab);
}

void ShopWindow::Click() {
    if (auto* audio = Infrastructure() ? Infrastructure()->AudioSystem() : nullptr)
        audio->PlaySound(Audio::Sound::MenuClick);
}

}  // namespace Core::Windows
