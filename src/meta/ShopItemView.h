#pragma once

#include <functional>

#include "src/meta/ShopConfig.h"

namespace Core::Game::Boosters {
class BoosterDataHolder;
}
namespace Core::CollectionSystem {
class CollectionDataHolder;
}
namespace Core::AdsSystem {
class AdvertisementDataHolder;
}
namespace Core::Gem {
class GemDataHolder;
}

namespace Core::Shop {

// One good of a shop tab and its purchase. The shop gives it its window-side actions: the click sound, the way to
// the Gems tab when the balance is short, and the purchase-done dialog.
class ShopItemView {
public:
    struct Actions {
        std::function<void()> click;
        std::function<void()> openGemsTab;
        std::function<void()> showCompletePurchaseWindow;
    };

    virtual ~ShopItemView() = default;

    void Construct(Actions actions) { _actions = std::move(actions); }
    virtual void OnClick() = 0;

    bool Interactable() const { return _interactable; }
    bool Bought() const { return _bought; }

protected:
    void SetAsBought() {
        _bought = true;
        _interactable = false;
    }
    void Click() const { Call(_actions.click); }
    void OpenGemsTab() const { Call(_actions.openGemsTab); }
    void ShowCompletePurchaseWindow() const { Call(_actions.showCompletePurchaseWindow); }
    // A good sold once per build of its tab: the button goes off at the tap, paid or not; a price below 1 sells
    // nothing.
    void BuyOnce(Gem::GemDataHolder& gems, int price, const std::function<void()>& deliver);

    bool _interactable = true;

private:
    static void Call(const std::function<void()>& action) {
        if (action) action();
    }

    Actions _actions;
    bool _bought = false;
};

// One booster per tap, as often as the balance pays.
class ShopBoosterItemView final : public ShopItemView {
public:
    void Constructor(Game::Boosters::BoosterDataHolder& boosters, Gem::GemDataHolder& gems);
    void Init(ShopBoosterConfig config) { _config = std::move(config); }
    void OnClick() override;

private:
    ShopBoosterConfig _config;
    Game::Boosters::BoosterDataHolder* _boosters = nullptr;
    Gem::GemDataHolder* _gems = nullptr;
};

// Bought once; an owned collection shows as bought from the start.
class ShopCollectionItemView final : public ShopItemView {
public:
    void Constructor(CollectionSystem::CollectionDataHolder& collections, Gem::GemDataHolder& gems);
    void Init(ShopCollectionConfig config);
    void OnClick() override;

private:
    ShopCollectionConfig _config;
    CollectionSystem::CollectionDataHolder* _collections = nullptr;
    Gem::GemDataHolder* _gems = nullptr;
};

// One more ad-free day; the button stays off until the tab is built again.
class ShopNoAdItemView final : public ShopItemView {
public:
    void Constructor(AdsSystem::AdvertisementDataHolder& ads, Gem::GemDataHolder& gems);
    void Init(ShopNoAdsConfig config) { _config = std::move(config); }
    void OnClick() override;

private:
    ShopNoAdsConfig _config;
    AdsSystem::AdvertisementDataHolder* _ads = nullptr;
    Gem::GemDataHolder* _gems = nullptr;
};

}  // namespace Core::Shop
