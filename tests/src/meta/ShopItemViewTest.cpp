/*
 * Taps shop items of three kinds and checks that the goods and the reduced gem count are already
 * saved when the tap returns. The running records are loaded once per test. A second set is loaded
 * from the files before and after each tap, as a new start of the program would do. Comparing the
 * two sets shows whether something was changed in memory only. No frame is stepped between the tap
 * and the second load, so a save put off to a later frame would be caught.
 */
#include "src/meta/ShopItemView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/ads/AdvertisementDataHolder.h"
#include "src/board/BoosterDataHolder.h"
#include "src/collections/CollectionConfigHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/IWindowHandler.h"
#include "src/meta/GemDataHolder.h"
#include "tests/src/data/HolderFixture.h"

namespace Core::Shop {
namespace {

using Game::BoosterType;
using Game::Boosters::BoosterDataHolder;

// Notes which windows are asked for and opens none, so the test can see that the purchase message
// was requested without a window system. Lookups answer null.
class NoWindows final : public IWindowHandler {
public:
    void ShowWindow(WindowSystem::WindowType type, const WindowSystem::OpenData&) override { shown.push_back(type); }
    WindowSystem::BaseWindow* GetWindowBase(WindowSystem::WindowType) const override { return nullptr; }

    std::vector<WindowSystem::WindowType> shown;
};

// The project-wide records a purchase touches.
struct Holders {
    // Each record is owned here, so a set loaded for one comparison goes away with its scope.
    std::unique_ptr<BoosterDataHolder> boosters;
    std::unique_ptr<Gem::GemDataHolder> gems;
    std::unique_ptr<CollectionSystem::CollectionDataHolder> collections;
    std::unique_ptr<AdsSystem::AdvertisementDataHolder> ads;
};

class ShopItemViewTest : public SaveTest::HolderFixture {
protected:
    // The data directory is set before the settings are touched, so the test works in its own
    // folder. The records are loaded last, once the sound settings are in place.
    ShopItemViewTest() {
        // The tap's click asks the player's switches, and this scene has no sounds to play.
        Engine::Application::SetDataDirectory(_folder.Path());
        _settings.SetSoundEnable(false);
        _audio.Constructor(_settings);
        _now = Load();
        Step();
        Step();
    }

    // Builds a full set of records on the current store and registry. The collection and
    // advertisement records take extra arguments, so they are constructed by hand and told to
    // load. The clock given to the advertisement record stands still, so a bought day without ads
    // cannot run out between the tap and the check.
    Holders Load() {
        Holders holders{
            Make<BoosterDataHolder>(), Make<Gem::GemDataHolder>(),
            std::make_unique<CollectionSystem::CollectionDataHolder>(_collectionAssets, _store.Provider, Registry()),
            std::make_unique<AdsSystem::AdvertisementDataHolder>(_store.Provider, Registry(), std::string{},
                                                                 [] { return std::int64_t{1'000'000}; })};
        holders.collections->EnsureLoaded();
        holders.ads->EnsureLoaded();
        return holders;
    }

    // What the next start of the program would load from the files as they stand, with no later frame.
    Holders NextStart() {
        // The registry in use is kept aside while the relaunch and the load work with another, and
        // is put back before returning. The running records then go on under the registry they
        // were loaded with.
        const auto saved = _registry;
        Relaunch();
        Holders next = Load();
        _registry = saved;
        return next;
    }

    // An item view on a root with the two elements every item template has.
    template <typename View>
    View& Item(const ShopItemConfig& config, const std::function<void(View&)>& construct) {
        // The list owns the object, and the returned view is a component of it, so the view stays
        // valid until the fixture ends. Growing the list moves only the pointers and not the
        // objects.
        Engine::GameObject& root = *_roots.emplace_back(std::make_unique<Engine::GameObject>("Item"));
        root.CreateChild("Icon").AddComponent<Engine::Image>();
        root.CreateChild("Header").AddComponent<Engine::Text>();
        auto& view = root.AddComponent<View>();
        // The shared services come first, then the records this kind of item needs through the
        // callback, and the configuration last. The view is therefore fully supplied when it is
        // initialised.
        view.Construct(_audio, _windows);
        construct(view);
        view.Init(config);
        return view;
    }

    // The game's own collections, with pictures that only remember their path.
    std::shared_ptr<CollectionSystem::CollectionConfigHolder> _collectionAssets =
        CollectionSystem::CollectionConfigHolder::Load("CollectionConfigHolder", [](const std::string& path) {
            // A texture of one by one pixel that carries the path, so no picture file has to be
            // decoded.
            return Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(1, 1, path));
        });
    ApplicationSettingManager _settings;
    Engine::GameObject _audioObject{"Audio"};
    // A component of the object above, which must be declared first.
    Audio::AudioSystem& _audio = _audioObject.AddComponent<Audio::AudioSystem>();
    NoWindows _windows;
    std::vector<std::unique_ptr<Engine::GameObject>> _roots;
    // Empty until the constructor body fills it, because loading needs the members above.
    Holders _now;
};

// The goods and their price land on disk together inside the tap, for each kind of good the shop sells.
TEST_F(ShopItemViewTest, APurchaseIsOnDiskWithItsPriceWhenTheTapEnds) {
    // Each row knows how to make its item view and how to recognise its good in any set of
    // records. The same check can then be put to the files before and after the tap.
    const struct {
        const char* good;
        std::function<ShopItemView&()> make;
        std::function<bool(Holders&)> delivered;
    } cases[] = {
        {"a booster",
         [this]() -> ShopItemView& {
             ShopBoosterConfig config;
             config.gemPrice = 30;
             config.boosterType = BoosterType::Increase;
             return Item<ShopBoosterItemView>(
                 config, [this](ShopBoosterItemView& v) { v.Constructor(*_now.boosters, *_now.gems); });
         },
         [](Holders& h) { return h.boosters->GetAmountBoosters(BoosterType::Increase) == 3; }},
        {"a collection",
         [this]() -> ShopItemView& {
             ShopCollectionConfig config;
             config.gemPrice = 30;
             config.collectionType = CollectionSystem::CollectionType::London;
             return Item<ShopCollectionItemView>(
                 config, [this](ShopCollectionItemView& v) { v.Constructor(*_now.collections, *_now.gems); });
         },
         [](Holders& h) { return h.collections->HasCollection(CollectionSystem::CollectionType::London); }},
        {"a day without ads",
         [this]() -> ShopItemView& {
             ShopNoAdsConfig config;
             config.gemPrice = 30;
             return Item<ShopNoAdItemView>(config,
                                           [this](ShopNoAdItemView& v) { v.Constructor(*_now.ads, *_now.gems); });
         },
         [](Holders& h) { return h.ads->IsDisableAds(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.good);
        ShopItemView& view = c.make();
        // Proves that the good is not in the files yet; otherwise the check after the tap would
        // pass without a purchase.
        Holders before = NextStart();
        ASSERT_FALSE(c.delivered(before));
        view.OnClick();
        Holders after = NextStart();
        // The price is compared between the files and the running game. Goods saved without their
        // price would leave the old gem count on disk and fail here.
        EXPECT_EQ(after.gems->AmountGems(), _now.gems->AmountGems());
        EXPECT_TRUE(c.delivered(after));
        EXPECT_EQ(_windows.shown.back(), WindowSystem::WindowType::CompletePurchase);
    }
    // The three rows pay from one purse of 110 gems at 30 each, so it goes down to 80, 50 and then
    // 20.
    EXPECT_EQ(_now.gems->AmountGems(), 110 - 3 * 30);
}

}  // namespace
}  // namespace Core::Shop
