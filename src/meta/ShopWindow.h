#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "src/frame/BaseWindow.h"
#include "src/meta/ShopConfig.h"

namespace Engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace Engine
namespace Core::Gem {
class GemDataHolder;
}
namespace Core::Shop {
class ShopItemView;
}

namespace Core::Windows {

// One tab of the shop: its button on the tab chooser, what shows while it is open, and the item views made there.
struct ShopContent {
    Engine::WeakRef<Engine::Button> tabButton;
    Engine::WeakRef<Engine::GameObject> contentRoot;
    Engine::WeakRef<Engine::Transform> content;
    std::vector<Engine::WeakRef<Shop::ShopItemView>> itemsView;
};

// The gem shop: the balance, a chooser of four tabs and each tab's goods, built anew whenever the tab opens. It
// always opens on the chooser; an optional first open data element, a ShopTab, opens that tab at once.
class ShopWindow final : public WindowSystem::BaseWindow {
public:
    // The template hands the shop its goods.
    void SetShopConfig(std::shared_ptr<const Shop::ShopConfig> shopConfig) { _shopConfig = std::move(shopConfig); }
    void Constructor(Gem::GemDataHolder& gemDataHolder, Engine::DiContainer& container);
    void Inject(Engine::DiContainer& container) override;

    void Show(const WindowSystem::OpenData& openData) override;
    void Hide() override;

    // Nothing happens for the tab already open.
    void OpenTab(Shop::ShopTab shopTab);
    void ShowContent(Shop::ShopTab shopTab);
    void HideContent();
    // "Wrong type!" for a value that is none of the four tabs.
    std::vector<const Shop::ShopItemConfig*> GetShopItemConfig(Shop::ShopTab shopTab) const;
    void UpdateGemBalance(int amount);

    Shop::ShopTab CurrentTab() const { return _currentTab; }
    const ShopContent& Content(Shop::ShopTab shopTab) const;

protected:
    void Awake() override;

private:
    void Click();

    Engine::WeakRef<Engine::Text> _amountGems;
    Engine::WeakRef<Engine::GameObject> _tabsRoot;
    std::shared_ptr<const Shop::ShopConfig> _shopConfig;
    Shop::ShopTab _currentTab = Shop::ShopTab::None;
    std::map<Shop::ShopTab, ShopContent> _contents;
    // The project's wallet and the scene's container, both of which outlive the window.
    Gem::GemDataHolder* _gemDataHolder = nullptr;
    Engine::DiContainer* _container = nullptr;
    Engine::ScopedSubscription _onBalance;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Core::Windows
