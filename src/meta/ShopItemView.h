#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "src/meta/ShopConfig.h"

class IWindowHandler;
namespace Engine {
class Button;
class GameObject;
class Image;
class Template;
class Text;
}  // namespace Engine
namespace Core::Audio {
class AudioSystem;
}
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
namespace Core::Data {
class IDataHolder;
}

namespace Core::Shop {

// One good of a shop tab and its purchase, on the root of its item template. The template's elements by name:
// "Icon" and "Header", and where the template has them "Amount", "BuyButton", "BuyButton/Price/Value" (the price
// inside its display) and "BuyButton/Bought".
class ShopItemView : public Engine::Component {
public:
    // The item template of a layout file (Shop/<name>.json) with the view that sells the goods of `tab` on its
    // root; throws naming the file when it is broken.
    static std::shared_ptr<const Engine::Template> LoadTemplate(const std::string& file, ShopTab tab);

    void Construct(Audio::AudioSystem& audioSystem, IWindowHandler& windowHandler);
    void Inject(Engine::DiContainer& container) override;

    // Keeps the config as its own kind (another kind throws), then writes the title, price, icon and amount.
    virtual void Init(const ShopItemConfig& config);
    virtual void SetPrice() = 0;
    virtual void OnClick() = 0;
    void SetAsBought();
    void ShowCompletePurchaseWindow();

    // The button's state; an item without one never takes a tap.
    bool Interactable() const;

protected:
    void Awake() override;

    void Click();
    // When the balance is short: the open shop turns to its Gems tab.
    void OpenGemsTab();
    // The price text; `showDisplay` also shows the display it stands in.
    void WritePrice(int price, bool showDisplay);
    void SetInteractable(bool interactable);
    // A good sold once per build of its tab: the button goes off at the tap, paid or not; a price below 1 sells
    // nothing. `deliver` hands over the goods, takes the price and stores both (see Store); false when not stored.
    void BuyOnce(Gem::GemDataHolder& gems, int price, const std::function<bool()>& deliver);
    // The goods and their price saved in one registry write. When that cannot be done both go back to what was
    // stored (the balance as it was), and the player is told; false then.
    bool Store(Gem::GemDataHolder& gems, Data::IDataHolder& goods);

private:
    void FindElements();

    bool _found = false;
    Engine::WeakRef<Engine::Button> _button;
    Engine::WeakRef<Engine::Image> _image;
    Engine::WeakRef<Engine::Text> _amountText;
    Engine::WeakRef<Engine::Text> _gemPrice;
    Engine::WeakRef<Engine::GameObject> _boughtText;
    Engine::WeakRef<Engine::Text> _header;
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    IWindowHandler* _windowHandler = nullptr;  // the scene's window service, which outlives its windows' items
    Engine::ScopedSubscription _onClick;
};

// One booster per tap, as often as the balance pays.
class ShopBoosterItemView final : public ShopItemView {
public:
    void Constructor(Game::Boosters::BoosterDataHolder& boosters, Gem::GemDataHolder& gems);
    void Inject(Engine::DiContainer& container) override;
    void Init(const ShopItemConfig& config) override;
    void SetPrice() override;
    void OnClick() override;

private:
    ShopBoosterConfig _config;
    // Project-wide holders, which outlive every scene.
    Game::Boosters::BoosterDataHolder* _boosters = nullptr;
    Gem::GemDataHolder* _gems = nullptr;
};

// Bought once; an owned collection shows as bought from the start.
class ShopCollectionItemView final : public ShopItemView {
public:
    void Constructor(CollectionSystem::CollectionDataHolder& collections, Gem::GemDataHolder& gems);
    void Inject(Engine::DiContainer& container) override;
    void Init(const ShopItemConfig& config) override;
    void SetPrice() override;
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
    void Inject(Engine::DiContainer& container) override;
    void Init(const ShopItemConfig& config) override;
    void SetPrice() override;
    void OnClick() override;

private:
    ShopNoAdsConfig _config;
    AdsSystem::AdvertisementDataHolder* _ads = nullptr;
    Gem::GemDataHolder* _gems = nullptr;
};

}  // namespace Core::Shop
