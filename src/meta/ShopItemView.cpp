#include "src/meta/ShopItemView.h"

#include "src/ads/AdvertisementDataHolder.h"
#include "src/board/BoosterDataHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/meta/GemDataHolder.h"

namespace Core::Shop {

void ShopItemView::BuyOnce(Gem::GemDataHolder& gems, int price, const std::function<void()>& deliver) {
    if (!_interactable) return;
    _interactable = false;
    Click();
    if (price >= 1 && gems.CanTakeGems(price)) {
        // The payment goes first: the wallet checks the balance once more and the goods follow only a paid price.
        gems.TakeGems(price);
        deliver();
        ShowCompletePurchaseWindow();
    } else if (!gems.CanTakeGems(price)) {
        OpenGemsTab();
    }
}

void ShopBoosterItemView::Constructor(Game::Boosters::BoosterDataHolder& boosters, Gem::GemDataHolder& gems) {
    _boosters = &boosters;
    _gems = &gems;
}

void ShopBoosterItemView::OnClick() {
    Click();
    if (!_gems->CanTakeGems(_config.gemPrice)) {
        OpenGemsTab();
        return;
    }
    // The payment goes first: the wallet checks the balance once more and the goods follow only a paid price.
    _gems->TakeGems(_config.gemPrice);
    _boosters->AddBuster(_config.boosterType, 1);
    ShowCompletePurchaseWindow();
}

void ShopCollectionItemView::Constructor(CollectionSystem::CollectionDataHolder& collections,
                                         Gem::GemDataHolder& gems) {
    _collections = &collections;
    _gems = &gems;
}

void ShopCollectionItemView::Init(ShopCollectionConfig config) {
    _config = std::move(config);
    if (_collections->HasCollection(_config.collectionType)) SetAsBought();
}

void ShopCollectionItemView::OnClick() {
    BuyOnce(*_gems, _config.gemPrice, [this] {
        _collections->AddCollection(_config.collectionType, 2);
        SetAsBought();
    });
}

void ShopNoAdItemView::Constructor(AdsSystem::AdvertisementDataHolder& ads, Gem::GemDataHolder& gems) {
    _ads = &ads;
    _gems = &gems;
}

void ShopNoAdItemView::OnClick() {
    BuyOnce(*_gems, _config.gemPrice, [this] { _ads->DeactivateAdOneDay(); });
}

}  // namespace Core::Shop
