/*
 * Turns shop layout files into item templates and carries out the purchase behind each item's
 * button. A template's root gets the view that fits its tab. Inject has to come before Init,
 * because Init reaches the derived SetPrice, which may ask a data holder what the player owns.
 * Each derived Init keeps its config first and then lets the base fill the elements. A tap lands
 * in the derived OnClick, which changes goods and gems in memory and passes both to Store, and the
 * outcome decides whether the completion window opens.
 */
#include "src/meta/ShopItemView.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Resources.h"
#include "engine/render/Button.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/ads/AdvertisementDataHolder.h"
#include "src/board/BoosterDataHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/IWindowHandler.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/LayoutElement.h"
#include "src/frame/LocalizedText.h"
#include "src/meta/GemDataHolder.h"
#include "src/meta/PopupTextWindowDto.h"
#include "src/meta/ShopWindow.h"

namespace Core::Shop {
namespace {

// Gives null both for a path that is not there and for an element without a T, so callers need
// just one check.
template <typename T>
T* Optional(Engine::GameObject& root, const char* path) {
    Engine::Transform* found = root.transform().Find(path);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

template <typename T>
T& Required(Engine::GameObject& root, const char* path) {
    auto* found = LayoutAsset::Element(root, path).GetComponent<T>();
    if (!found) throw std::logic_error(root.name() + "'s " + path + " has the wrong kind");
    return *found;
}

// The config is returned by value, so a view can still read its price at a tap without relying on
// the object passed to Init.
template <typename Config>
Config Kept(const ShopItemConfig& config, const char* view) {
    const auto* own = dynamic_cast<const Config*>(&config);
    if (!own) throw std::logic_error(std::string(view) + " is given the config of another kind of good");
    return *own;
}

// Gems and None both end in the default branch. The throw comes when a template is instantiated,
// not when LoadTemplate reads the file.
ShopItemView& AddView(Engine::GameObject& root, ShopTab tab) {
    switch (tab) {
        case ShopTab::Collection:
            return root.AddComponent<ShopCollectionItemView>();
        case ShopTab::Boosters:
            return root.AddComponent<ShopBoosterItemView>();
        case ShopTab::NoAds:
            return root.AddComponent<ShopNoAdItemView>();
        default:
            throw std::logic_error("The Gems tab sells nothing");
    }
}

}  // namespace

std::shared_ptr<const Engine::Template> ShopItemView::LoadTemplate(const std::string& file, ShopTab tab) {
    const LayoutAsset asset(file, "shop item template");
    auto element = std::make_shared<const LayoutElement>(asset.Describe(asset.Read()));
    // Only direct children count here: an "Icon" nested inside another element still fails the
    // file. These are the two parts FindElements requires, so a broken layout is reported at
    // loading.
    for (const char* part : {"Icon", "Header"}) {
        bool present = false;
        for (const LayoutElement& child : element->children) present = present || child.name == part;
        if (!present) asset.Fail(std::string("it has no \"") + part + "\"");
    }
    // Copied out beforehand, because the next statement moves `element` into the lambda and the
    // order in which arguments are evaluated is not fixed.
    const std::string name = element->name;
    return std::make_shared<Engine::Template>(name, [element = std::move(element), tab](Engine::GameObject& root) {
        // The elements are made before the view is added, since the view's Awake looks them up by
        // path.
        LayoutAsset::Make(*element, root);
        AddView(root, tab);
    });
}

void ShopItemView::Construct(Audio::AudioSystem& audioSystem, IWindowHandler& windowHandler) {
    _audioSystem = &audioSystem;
    _windowHandler = &windowHandler;
}

void ShopItemView::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Construct(*container.ResolveLongLived<Audio::AudioSystem>(), *container.ResolveLongLived<IWindowHandler>());
}

// Runs its lookups once, from whichever of Awake, Init or SetAsBought comes first, so none of them
// depends on the others having run.
void ShopItemView::FindElements() {
    if (_found) return;
    _found = true;
    Engine::GameObject& root = gameObject();
    _image = &Required<Engine::Image>(root, "Icon");
    _header = &Required<Engine::Text>(root, "Header");
    _amountText = Optional<Engine::Text>(root, "Amount");
    _button = Optional<Engine::Button>(root, "BuyButton");
    _gemPrice = Optional<Engine::Text>(root, "BuyButton/Price/Value");
    if (Engine::Transform* bought = root.transform().Find("BuyButton/Bought")) _boughtText = &bought->gameObject();
}

void ShopItemView::Awake() {
    FindElements();
    // The handler captures `this`; keeping the subscription in a member ties it to the view's
    // lifetime. OnClick is virtual, so the derived purchase runs.
    if (auto* button = _button.Get()) _onClick = button->onClick.Subscribe([this] { OnClick(); });
}

void ShopItemView::Init(const ShopItemConfig& config) {
    FindElements();
    // The title follows a change of language while the shop is open, as every authored label does.
    if (auto* header = _header.Get()) {
        header->text = Engine::Localization::GetTranslationText(config.headerKey);
        // A label that already has the component gets the new key, so a repeated Init does not
        // stack a second one on it.
        if (auto* localized = header->gameObject().GetComponent<LocalizedText>())
            localized->SetKey(config.headerKey);
        else
            header->gameObject().AddComponent<LocalizedText>(config.headerKey);
    }
    // Runs the derived version, which reads the derived _config; that is why every override of
    // Init stores its config before calling this one.
    SetPrice();
    if (auto* image = _image.Get()) {
        const auto file = Engine::Resources::Find(config.icon);
        // An icon that cannot be found clears the sprite, so no picture from the template or an
        // earlier Init remains.
        image->sprite = file ? Engine::Graphics::LoadSprite(file->string()) : nullptr;
    }
    // An amount of 3 reads "x3"; zero or less leaves the template's own text standing.
    if (auto* amount = _amountText.Get(); amount && config.amount > 0)
        amount->text = "x" + std::to_string(config.amount);
}

// A price of zero or less changes neither the text nor the display's visibility.
void ShopItemView::WritePrice(int price, bool showDisplay) {
    if (price <= 0) return;
    auto* text = _gemPrice.Get();
    if (!text) return;
    text->text = std::to_string(price);
    // The text sits at BuyButton/Price/Value, so its parent is the Price element that SetAsBought
    // hides.
    if (showDisplay)
        if (Engine::Transform* display = text->transform().parent()) display->gameObject().SetActive(true);
}

void ShopItemView::SetAsBought() {
    FindElements();
    if (auto* text = _gemPrice.Get())
        if (Engine::Transform* display = text->transform().parent()) display->gameObject().SetActive(false);
    if (auto* bought = _boughtText.Get()) bought->SetActive(true);
    SetInteractable(false);
}

bool ShopItemView::Interactable() const {
    const auto* button = _button.Get();
    return button && button->interactable();
}

void ShopItemView::SetInteractable(bool interactable) {
    if (auto* button = _button.Get()) button->SetInteractable(interactable);
}

void ShopItemView::ShowCompletePurchaseWindow() {
    _windowHandler->ShowWindow(WindowSystem::WindowType::CompletePurchase, {});
}

void ShopItemView::Click() {
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::MenuClick);
}

void ShopItemView::OpenGemsTab() {
    if (auto* shop = _windowHandler->GetWindow<Windows::ShopWindow>(WindowSystem::WindowType::ShopWindow))
        shop->OpenTab(ShopTab::Gems);
}

// With a price of 100, a balance of 250 runs `deliver`, while a balance of 40 opens the Gems tab.
// A price of 0 that the balance covers matches neither branch: the click sounds and nothing is
// sold. When `deliver` returns false no completion window opens, as Store has already shown its
// own message.
void ShopItemView::BuyOnce(Gem::GemDataHolder& gems, int price, const std::function<bool()>& deliver) {
    SetInteractable(false);
    Click();
    if (price >= 1 && gems.CanTakeGems(price)) {
        if (deliver()) ShowCompletePurchaseWindow();
    } else if (!gems.CanTakeGems(price)) {
        OpenGemsTab();
    }
}

bool ShopItemView::Store(Gem::GemDataHolder& gems, Data::IDataHolder& goods) {
    if (gems.Registry().SaveTogether({goods, gems})) return true;
    // Listeners are sent the balance as it stands after the failed write, so a label showing the
    // reduced amount is corrected.
    gems.UpdateGemBalance.Raise(gems.AmountGems());
    _windowHandler->ShowWindow(WindowSystem::WindowType::PopupTextWindow,
                               {Windows::Dto::PopupTextWindowDto{"PURCHASE_NOT_SAVED", {}}});
    return false;
}

void ShopBoosterItemView::Constructor(Game::Boosters::BoosterDataHolder& boosters, Gem::GemDataHolder& gems) {
    _boosters = &boosters;
    _gems = &gems;
}

void ShopBoosterItemView::Inject(Engine::DiContainer& container) {
    ShopItemView::Inject(container);
    Constructor(*container.ResolveLongLived<Game::Boosters::BoosterDataHolder>(),
                *container.ResolveLongLived<Gem::GemDataHolder>());
}

void ShopBoosterItemView::Init(const ShopItemConfig& config) {
    _config = Kept<ShopBoosterConfig>(config, "ShopBoosterItemView");
    ShopItemView::Init(config);
}

void ShopBoosterItemView::SetPrice() {
    // Passing false leaves the price display as visible or hidden as the template made it.
    WritePrice(_config.gemPrice, false);
}

// Both refusals come before anything is changed, so a short balance or a full stock leaves the two
// holders untouched. The button stays on: at a price of 100, a balance of 250 pays for two taps
// and the third opens the Gems tab.
void ShopBoosterItemView::OnClick() {
    Click();
    if (!_gems->CanTakeGems(_config.gemPrice)) {
        OpenGemsTab();
        return;
    }
    if (!_boosters->CanAddBuster(_config.boosterType, 1)) {
        Engine::Log::Warning("The stock of " + Game::BoosterTypeName(_config.boosterType) + " is full: not sold");
        return;
    }
    // Goods and gems both change in memory first, because Store saves the two holders together.
    _boosters->AddBuster(_config.boosterType, 1);
    _gems->TakeGems(_config.gemPrice);
    if (Store(*_gems, *_boosters)) ShowCompletePurchaseWindow();
}

void ShopCollectionItemView::Constructor(CollectionSystem::CollectionDataHolder& collections,
                                         Gem::GemDataHolder& gems) {
    _collections = &collections;
    _gems = &gems;
}

void ShopCollectionItemView::Inject(Engine::DiContainer& container) {
    ShopItemView::Inject(container);
    Constructor(*container.ResolveLongLived<CollectionSystem::CollectionDataHolder>(),
                *container.ResolveLongLived<Gem::GemDataHolder>());
}

void ShopCollectionItemView::Init(const ShopItemConfig& config) {
    _config = Kept<ShopCollectionConfig>(config, "ShopCollectionItemView");
    ShopItemView::Init(config);
}

void ShopCollectionItemView::SetPrice() {
    WritePrice(_config.gemPrice, true);
    // Has to follow WritePrice, which switches the price display on; SetAsBought then hides it
    // again for an owned collection.
    if (_collections->HasCollection(_config.collectionType)) SetAsBought();
}

void ShopCollectionItemView::OnClick() {
    BuyOnce(*_gems, _config.gemPrice, [this] {
        _collections->AddCollection(_config.collectionType, 2);
        _gems->TakeGems(_config.gemPrice);
        if (!Store(*_gems, *_collections)) return false;
        // Reached only once the purchase is stored. After a failed save the item keeps showing its
        // price, though BuyOnce has already switched the button off.
        SetAsBought();
        return true;
    });
}

void ShopNoAdItemView::Constructor(AdsSystem::AdvertisementDataHolder& ads, Gem::GemDataHolder& gems) {
    _ads = &ads;
    _gems = &gems;
}

void ShopNoAdItemView::Inject(Engine::DiContainer& container) {
    ShopItemView::Inject(container);
    Constructor(*container.ResolveLongLived<AdsSystem::AdvertisementDataHolder>(),
                *container.ResolveLongLived<Gem::GemDataHolder>());
}

void ShopNoAdItemView::Init(const ShopItemConfig& config) {
    _config = Kept<ShopNoAdsConfig>(config, "ShopNoAdItemView");
    ShopItemView::Init(config);
}

void ShopNoAdItemView::SetPrice() {
    WritePrice(_config.gemPrice, true);
}

// Unlike a collection, this good is not marked as bought: the price stays visible and just the
// button goes off.
void ShopNoAdItemView::OnClick() {
    BuyOnce(*_gems, _config.gemPrice, [this] {
        _ads->DeactivateAdOneDay();
        _gems->TakeGems(_config.gemPrice);
        return Store(*_gems, *_ads);
    });
}

}  // namespace Core::Shop
