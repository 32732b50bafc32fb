// The gem shop as a player meets it: from the menu's Shop button or balance, and from an empty booster.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "GameRoad.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Settings.h"
#include "engine/render/Button.h"
#include "engine/render/Text.h"
#include "src/ads/AdvertisementDataHolder.h"
#include "src/board/BoosterDataHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/frame/InternetCheckerController.h"
#include "src/frame/WindowScenario.h"
#include "src/meta/GemDataHolder.h"
#include "src/meta/ShopItemView.h"
#include "src/meta/ShopWindow.h"
#include "support/LoopbackHttpServer.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using Core::Game::BoosterType;
using Core::Shop::ShopTab;
using Core::WindowSystem::WindowType;
using TestSupport::Screenshot;

// The game with a connection: its probe is answered by a server on this machine, so the menu's Shop button opens
// the shop.
class OnlineRoad {
public:
    // The lambda runs while road is being built and needs the address of server, which works
    // because server is declared first. The order inside counts too: the settings are written,
    // then read again, then prepare may put its own files in the folder, all before the game
    // starts.
    explicit OnlineRoad(const std::function<void(const std::filesystem::path&)>& prepare = {})
        : road([this, &prepare](const std::filesystem::path& dir) {
              // The stream is a temporary, so the file is written out and closed at the end of
              // this statement; a named stream could still hold the text in its buffer when Reload
              // reads the file.
              std::ofstream(dir / "assets" / "settings.json")
                  << R"({"connectivity": {"pingURL": ")" << server.Url() << R"("},
                      "ads": {"probeAddress": "http://127.0.0.1:9/", "probeTimeoutMs": 100,
                              "units": {"banner": "b", "appOpen": "o", "interstitial": "i", "rewarded": "r",
                                        "rewardedInterstitial": "ri"}}})";
              Engine::Settings::Reload();
              if (prepare) prepare(dir);
          }) {}

    void StartToMenu() {
        road.StartToMenu();
        auto& checker =
            *road.host.ProjectContainer().Resolve<GameScripts::InternetChecker::InternetCheckerController>();
        // An ASSERT leaves this function but not the test that called it, so a connection that
        // never came shows up here first and again in later failures.
        ASSERT_TRUE(road.host.StepUntil([&checker] { return checker.HasInternet(); }, 300)) << "never online";
    }

    // Members are destroyed in reverse order, so the server goes on answering until the game is
    // gone.
    TestSupport::LoopbackHttpServer server{204};
    GameRoad road;
};

// Starts each test at the menu of a connected game on a portrait screen. The helpers look windows,
// holders and items up again on every call, so a test need not care whether a tab has been rebuilt
// in between.
class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        road.host.Backend().SetScreenSize({540, 960});
        online.StartToMenu();
    }

    Core::Windows::ShopWindow& Shop() {
        auto* shop = road.Scene<Core::WindowSystem::WindowScenario>().GetWindow<Core::Windows::ShopWindow>(
            WindowType::ShopWindow);
        if (!shop) throw std::logic_error("the shop was never opened");
        return *shop;
    }
    // Null until a first purchase succeeds. After its OK button the window is still found but
    // closed, which is why some tests check for both.
    Core::WindowSystem::BaseWindow* PurchaseDone() {
        return road.Scene<Core::WindowSystem::WindowScenario>().GetWindowBase(WindowType::CompletePurchase);
    }
    Core::Gem::GemDataHolder& Gems() { return *road.host.ProjectContainer().Resolve<Core::Gem::GemDataHolder>(); }
    Core::Game::Boosters::BoosterDataHolder& Stock() {
        return *road.host.ProjectContainer().Resolve<Core::Game::Boosters::BoosterDataHolder>();
    }
    std::string TextOf(const std::string& path) { return road.Element(path).GetComponent<Engine::Text>()->text; }
    Core::Shop::ShopItemView& Item(ShopTab tab, std::size_t index) {
        // at() throws for an index without an item, as any index on the Gems tab would, which
        // holds none in these tests.
        return *Shop().Content(tab).itemsView.at(index).Get();
    }
    // A tab built this frame is laid out in the next.
    void Buy(ShopTab tab, std::size_t index) {
        road.host.Step();
        // Items share the name ShopItem(Clone), so a path would not tell them apart; the button is
        // found beneath the item chosen by index.
        road.finger->Click(Item(tab, index).gameObject().transform().Find("BuyButton")->gameObject());
    }
    void Capture(const std::string& name) {
        road.host.StepFrames(2);
        Screenshot::CaptureToFile(road.host.Backend().ScreenSize(), Screenshot::OutputPath(name));
    }

    OnlineRoad online;
    // Bound to a part of online, so it must be declared after it.
    GameRoad& road = online.road;
};

// The whole road of a booster bought in the menu, each tab looked at on the way.
TEST_F(ShopTest, TheMenuShopOpensOnTheTabsAndABoosterBoughtThereChangesTheBalanceAndTheStock) {
    road.finger->Click(road.Element("BottomPanel/ShopButton"));
    ASSERT_TRUE(Shop().IsOpen());
    EXPECT_EQ(Shop().CurrentTab(), ShopTab::None);
    EXPECT_EQ(TextOf("Panel/Balance/Amount"), "110");
    Capture("shop-tabs.png");

    const struct {
        ShopTab tab;
        const char* button;
        std::size_t items;
        const char* picture;
    } tabs[] = {{ShopTab::Collection, "Panel/Tabs/CollectionTab", 4, "shop-collections.png"},
                {ShopTab::Gems, "Panel/Tabs/GemsTab", 0, "shop-gems.png"},
                {ShopTab::NoAds, "Panel/Tabs/NoAdsTab", 1, "shop-no-ads.png"},
                {ShopTab::Boosters, "Panel/Tabs/BoostersTab", 5, "shop-boosters.png"}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.picture);
        // An open tab hides the chooser, so from the second round on the shop is closed and opened
        // again to get the tab buttons back. In the first round the chooser is already showing.
        if (Shop().CurrentTab() != ShopTab::None) {
            road.finger->Click(road.Element("Panel/CloseButton"));
            road.finger->Click(road.Element("BottomPanel/ShopButton"));
        }
        road.finger->Click(road.Element(tab.button));
        EXPECT_EQ(Shop().CurrentTab(), tab.tab);
        EXPECT_FALSE(road.Element("Panel/Tabs").activeSelf()) << "the chooser stays hidden while a tab is open";
        EXPECT_EQ(Shop().Content(tab.tab).itemsView.size(), tab.items);
        Capture(tab.picture);
    }

    const int undo = Stock().GetAmountBoosters(BoosterType::Undo);
    EXPECT_EQ(TextOf("Panel/Boosters/List/Items/ShopItem(Clone)/Header"), "Undo");
    // The first booster costs 30: 110 gems become 80 and the stock grows by one.
    Buy(ShopTab::Boosters, 0);
    EXPECT_EQ(Gems().AmountGems(), 80);
    EXPECT_EQ(Stock().GetAmountBoosters(BoosterType::Undo), undo + 1);
    EXPECT_EQ(TextOf("Panel/Balance/Amount"), "80") << "the shop's balance follows the purchase";
    EXPECT_EQ(TextOf("UpPanel/GemBalance/Amount"), "80") << "and so does the menu's";
    ASSERT_NE(PurchaseDone(), nullptr);
    EXPECT_TRUE(PurchaseDone()->IsOpen());
    EXPECT_TRUE(Item(ShopTab::Boosters, 0).Interactable()) << "a booster can be bought again at once";
    Capture("shop-purchase-done.png");
    road.finger->Click(road.Element("Panel/OkButton"));
    EXPECT_FALSE(PurchaseDone()->IsOpen());
    EXPECT_TRUE(Shop().IsOpen());

    // The goods' titles follow the language while the tab is open.
    Engine::Localization::SetCurrentLanguage(Engine::Localization::Russian);
    EXPECT_EQ(TextOf("Panel/Boosters/List/Items/ShopItem(Clone)/Header"), "Отмена хода");
    Capture("shop-boosters-russian.png");
    Shop().OpenTab(ShopTab::Gems);
    Capture("shop-gems-russian.png");
    // The language is set for the whole process, so it is put back for the tests that follow.
    Engine::Localization::SetCurrentLanguage(Engine::Localization::English);
}

// A booster priced 50 bought twice with 110 gems leaves 10; the third tap, short of gems, spends nothing and turns to
// the Gems tab. A collection too dear and the ad-free day too dear give nothing either.
TEST_F(ShopTest, APurchaseTheBalanceCannotPaySpendsNothingAndTurnsToTheGemsTab) {
    road.finger->Click(road.Element("BottomPanel/ShopButton"));
    road.finger->Click(road.Element("Panel/Tabs/BoostersTab"));
    const int bombs = Stock().GetAmountBoosters(BoosterType::DestroyRandom);
    // Two purchases take 110 to 60 and then to 10. The OK tap closes the thanks window each time,
    // so the check after the third tap can tell that no new one opened.
    for (int tap = 0; tap < 2; ++tap) {
        Buy(ShopTab::Boosters, 3);
        road.finger->Click(road.Element("Panel/OkButton"));
    }
    EXPECT_EQ(Gems().AmountGems(), 10);
    EXPECT_EQ(Stock().GetAmountBoosters(BoosterType::DestroyRandom), bombs + 2);
    Buy(ShopTab::Boosters, 3);
    EXPECT_EQ(Gems().AmountGems(), 10);
    EXPECT_EQ(Stock().GetAmountBoosters(BoosterType::DestroyRandom), bombs + 2);
    EXPECT_EQ(Shop().CurrentTab(), ShopTab::Gems);
    EXPECT_FALSE(PurchaseDone()->IsOpen());

    auto& collections = *road.host.ProjectContainer().Resolve<Core::CollectionSystem::CollectionDataHolder>();
    auto& ads = *road.host.ProjectContainer().Resolve<Core::AdsSystem::AdvertisementDataHolder>();
    for (const ShopTab tab : {ShopTab::Collection, ShopTab::NoAds}) {
        // The shop stands on Gems after the refusal before it, so the next tab is opened by call
        // and not through the hidden chooser. Each refusal must lead back to Gems.
        Shop().OpenTab(tab);
        Buy(tab, 0);
        EXPECT_EQ(Shop().CurrentTab(), ShopTab::Gems);
        EXPECT_FALSE(Shop().Content(tab).itemsView.empty());
    }
    EXPECT_EQ(Gems().AmountGems(), 10);
    EXPECT_FALSE(collections.HasCollection(Core::CollectionSystem::CollectionType::London));
    EXPECT_FALSE(ads.IsDisableAds());
}

// A collection once, shown as owned from then on; an ad-free day once per build of its tab.
// A stock at the most a count holds: the shop sells no more of it and takes nothing, and a stock given more still
// stops there.
TEST_F(ShopTest, AFullStockIsNotSoldPastItsMaximum) {
    constexpr int most = std::numeric_limits<int>::max();
    // Adds just the gap to the maximum: with 3 in stock, most - 3, so the sum lands on the limit
    // without passing it.
    Stock().AddBuster(BoosterType::Undo, most - Stock().GetAmountBoosters(BoosterType::Undo));
    road.finger->Click(road.Element("BottomPanel/ShopButton"));
    road.finger->Click(road.Element("Panel/Tabs/BoostersTab"));
    const int balance = Gems().AmountGems();
    Buy(ShopTab::Boosters, 0);
    road.host.StepFrames(2);
    EXPECT_EQ(Stock().GetAmountBoosters(BoosterType::Undo), most);
    EXPECT_EQ(Gems().AmountGems(), balance);
    const auto* done = PurchaseDone();
    EXPECT_TRUE(!done || !done->IsOpen());
    // One more would overflow an int, so the holder has to stop at the limit and not wrap to a
    // negative count.
    Stock().AddBuster(BoosterType::Undo, 1);
    EXPECT_EQ(Stock().GetAmountBoosters(BoosterType::Undo), most);
}

TEST_F(ShopTest, ACollectionIsBoughtOnceAndAnAdFreeDayOncePerVisit) {
    // 110 to begin with plus 1000 is the 1110 in the checks below: 860 is left after the
    // collection, 760 after the ad-free day.
    Gems().AddGems(1000);
    road.finger->Click(road.Element("BottomPanel/ShopButton"));
    road.finger->Click(road.Element("Panel/Tabs/CollectionTab"));
    auto& collections = *road.host.ProjectContainer().Resolve<Core::CollectionSystem::CollectionDataHolder>();
    Buy(ShopTab::Collection, 0);
    EXPECT_TRUE(collections.HasCollection(Core::CollectionSystem::CollectionType::London));
    EXPECT_EQ(collections.LastOpenedValueByCollectionType(Core::CollectionSystem::CollectionType::London), 2);
    EXPECT_EQ(Gems().AmountGems(), 1110 - 250);
    road.finger->Click(road.Element("Panel/OkButton"));
    // The item on screen was built before the purchase, so this tap tries whether a second payment
    // is refused there and then, without a rebuild.
    Buy(ShopTab::Collection, 0);
    EXPECT_EQ(Gems().AmountGems(), 1110 - 250) << "an owned collection takes no second payment";
    // Opening the tab that is already open rebuilds nothing, so the way leads over another tab to
    // get a newly built item.
    Shop().OpenTab(ShopTab::NoAds);
    Shop().OpenTab(ShopTab::Collection);
    EXPECT_FALSE(Item(ShopTab::Collection, 0).Interactable()) << "owned from the moment its item is built";
    EXPECT_TRUE(road.Element("Panel/Collection/List/Items/ShopItem(Clone)/BuyButton/Bought").activeSelf());
    Capture("shop-collection-owned.png");

    Shop().OpenTab(ShopTab::NoAds);
    auto& ads = *road.host.ProjectContainer().Resolve<Core::AdsSystem::AdvertisementDataHolder>();
    Buy(ShopTab::NoAds, 0);
    EXPECT_TRUE(ads.IsDisableAds());
    EXPECT_EQ(Gems().AmountGems(), 1110 - 250 - 100);
    EXPECT_FALSE(Item(ShopTab::NoAds, 0).Interactable()) << "one day per visit of the tab";
}

TEST_F(ShopTest, OpeningTheOpenTabRebuildsNothingAndShowingAgainReturnsToTheTabs) {
    road.finger->Click(road.Element("UpPanel/GemBalance"));
    EXPECT_EQ(Shop().CurrentTab(), ShopTab::Gems);
    Shop().OpenTab(ShopTab::Boosters);
    // The address stands for the item's identity: a rebuilt list would hold another object.
    auto* first = &Item(ShopTab::Boosters, 0);
    Shop().OpenTab(ShopTab::Boosters);
    EXPECT_EQ(&Item(ShopTab::Boosters, 0), first);
    EXPECT_THROW(Shop().GetShopItemConfig(ShopTab::None), std::invalid_argument);

    road.Scene<Core::WindowSystem::WindowScenario>().ShowWindow(WindowType::ShopWindow, {});
    // The second call meets a shop that is already showing; it too must end at the chooser.
    road.Scene<Core::WindowSystem::WindowScenario>().ShowWindow(WindowType::ShopWindow, {});
    EXPECT_EQ(Shop().CurrentTab(), ShopTab::None);
    EXPECT_TRUE(road.Element("Panel/Tabs").activeSelf());
    Gems().AddGems(5);
    EXPECT_EQ(TextOf("Panel/Balance/Amount"), "115");
}

// The goods and their price are on disk together the moment the tap is over: a start from the files as they are
// then, with no later frame, has both.
template <typename Holder>
int SlotOf(Engine::DiContainer& project) {
    // A template so that each holder type yields a plain function of the same signature, which the
    // table of cases can store.
    return project.Resolve<Holder>()->BackupsIndex();
}

// The goods' next slot cannot be written (a folder stands in its place): the purchase is refused whole, the player
// is told, and neither the balance nor the goods change, live or at the next start.
TEST(ShopSaves, APurchaseWhoseGoodsCannotBeWrittenTakesNoGemsAndSaysSo) {
    using Core::AdsSystem::AdvertisementDataHolder;
    using Core::CollectionSystem::CollectionDataHolder;
    using Core::Game::Boosters::BoosterDataHolder;
    // Each case names a save record and says how to find its current slot and whether the goods
    // arrived. The delivery check takes the container, so it can be put to the first game and to
    // the one started from its files.
    const struct {
        const char* record;
        ShopTab tab;
        const char* button;
        int (*slot)(Engine::DiContainer&);
        bool (*delivered)(Engine::DiContainer&);
    } cases[] = {
        {"BoosterListSaveData", ShopTab::Boosters, "Panel/Tabs/BoostersTab", SlotOf<BoosterDataHolder>,
         [](Engine::DiContainer& c) {
             // The stock starts at 3, so any other number counts as a delivery.
             return c.Resolve<BoosterDataHolder>()->GetAmountBoosters(BoosterType::Undo) != 3;
         }},
        {"CollectionSaveData", ShopTab::Collection, "Panel/Tabs/CollectionTab", SlotOf<CollectionDataHolder>,
         [](Engine::DiContainer& c) {
             return c.Resolve<CollectionDataHolder>()->HasCollection(Core::CollectionSystem::CollectionType::London);
         }},
        {"AdvertisementSaveData", ShopTab::NoAds, "Panel/Tabs/NoAdsTab", SlotOf<AdvertisementDataHolder>,
         [](Engine::DiContainer& c) { return c.Resolve<AdvertisementDataHolder>()->IsDisableAds(); }},
    };
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("isomerge-shop-unwritable-" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        std::filesystem::remove_all(saves);
        // Lives outside the inner block, which ends the first game before the second starts, so
        // the balance can be compared across the two.
        int balance = 0;
        {
            OnlineRoad first;
            first.StartToMenu();
            GameRoad& road = first.road;
            auto& project = road.host.ProjectContainer();
            auto& gems = *project.Resolve<Core::Gem::GemDataHolder>();
            // Enough gems for any of the three goods, so a refusal comes from the failed write and
            // not from the price.
            gems.AddGems(1000);
            road.host.StepFrames(3);
            balance = gems.AmountGems();
            // The save slots 0 to 2 take turns, so the next write goes to the one after the
            // current: slot 1 leads to 2, slot 2 back to 0.
            const int next = (c.slot(project) + 1) % 3;
            // A folder under the file's name blocks the write, and the folder inside it keeps it
            // from being empty, so it cannot simply be removed or replaced by a rename.
            std::filesystem::create_directories(road.host.DataDir() / "AppData" /
                                                (c.record + std::to_string(next) + ".data") / "in-the-way");

            road.finger->Click(road.Element("BottomPanel/ShopButton"));
            road.finger->Click(road.Element(c.button));
            road.host.Step();
            auto& shop = *road.Scene<Core::WindowSystem::WindowScenario>().GetWindow<Core::Windows::ShopWindow>(
                WindowType::ShopWindow);
            road.finger->Click(
                shop.Content(c.tab).itemsView.at(0).Get()->gameObject().transform().Find("BuyButton")->gameObject());
            road.host.StepFrames(3);
            EXPECT_EQ(gems.AmountGems(), balance);
            EXPECT_EQ(road.Element("Panel/Balance/Amount").GetComponent<Engine::Text>()->text, std::to_string(balance));
            EXPECT_FALSE(c.delivered(project));
            auto* popup = road.Scene<Core::WindowSystem::WindowScenario>().GetWindowBase(WindowType::PopupTextWindow);
            ASSERT_NE(popup, nullptr) << "the player is not told";
            EXPECT_TRUE(popup->IsOpen());
            const auto* done =
                road.Scene<Core::WindowSystem::WindowScenario>().GetWindowBase(WindowType::CompletePurchase);
            EXPECT_TRUE(!done || !done->IsOpen()) << "no thanks for a purchase that did not happen";
            Screenshot::CaptureToFile(road.host.Backend().ScreenSize(),
                                      Screenshot::OutputPath(std::string("shop-not-saved-") + c.record + ".png"));
            // Copied while the first game is alive, so nothing written at its shutdown can get
            // into the files the second one starts from.
            std::filesystem::create_directories(saves);
            CopySaves(road.host.DataDir(), saves);
        }
        // No connection is needed here: the second game just loads the saves, put in its folder
        // before the start.
        GameRoad second([&saves](const std::filesystem::path& dir) { CopySaves(saves, dir); });
        second.StartToMenu();
        EXPECT_EQ(second.host.ProjectContainer().Resolve<Core::Gem::GemDataHolder>()->AmountGems(), balance);
        EXPECT_FALSE(c.delivered(second.host.ProjectContainer()));
    }
    std::filesystem::remove_all(saves);
}

TEST(ShopSaves, ABoosterAndItsPriceAreSavedTogetherByTheFrameOfTheTap) {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("isomerge-shop-saves-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    int stock = 0;
    {
        OnlineRoad first;
        first.StartToMenu();
        GameRoad& road = first.road;
        stock = road.host.ProjectContainer().Resolve<Core::Game::Boosters::BoosterDataHolder>()->GetAmountBoosters(
            BoosterType::Increase);
        road.finger->Click(road.Element("BottomPanel/ShopButton"));
        road.finger->Click(road.Element("Panel/Tabs/BoostersTab"));
        auto& shop = *road.Scene<Core::WindowSystem::WindowScenario>().GetWindow<Core::Windows::ShopWindow>(
            WindowType::ShopWindow);
        auto& buy = shop.Content(ShopTab::Boosters)
                        .itemsView.at(1)
                        .Get()
                        ->gameObject()
                        .transform()
                        .Find("BuyButton")
                        ->gameObject();
        // Press and release are played by hand, one frame each, so that it is known which frame
        // handles the tap. The copy follows right after it, with no later frame in which a delayed
        // save could slip in.
        road.finger->Down(TestSupport::TouchInjector::ScreenPointOf(buy));
        road.finger->Frame();
        road.finger->Up(TestSupport::TouchInjector::ScreenPointOf(buy));
        road.finger->Frame();
        std::filesystem::create_directories(saves);
        CopySaves(road.host.DataDir(), saves);
    }
    GameRoad second([&saves](const std::filesystem::path& dir) { CopySaves(saves, dir); });
    second.StartToMenu();
    // 110 less the price of 50. A balance of 110 beside the larger stock would mean that the goods
    // were saved without their price.
    EXPECT_EQ(second.host.ProjectContainer().Resolve<Core::Gem::GemDataHolder>()->AmountGems(), 60);
    EXPECT_EQ(second.host.ProjectContainer().Resolve<Core::Game::Boosters::BoosterDataHolder>()->GetAmountBoosters(
                  BoosterType::Increase),
              stock + 1);
    std::filesystem::remove_all(saves);
}

}  // namespace
}  // namespace Scenes::Testing
