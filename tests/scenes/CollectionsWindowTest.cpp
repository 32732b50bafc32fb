// The collections window from the menu's bottom panel: the owned collections, the cards, and the switch behind the
// confirmation dialog, as a player meets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRoad.h"
#include "engine/render/Text.h"
#include "engine/services/analytics/GameAnalytics.h"
#include "src/board/GameDataHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/frame/SceneProvider.h"
#include "src/frame/WindowScenario.h"
#include "src/meta/CollectionCardView.h"
#include "src/meta/CollectionItemView.h"
#include "src/meta/CollectionsWindow.h"
#include "src/meta/PopupTextWindow.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using Core::CollectionSystem::CollectionDataHolder;
using Core::CollectionSystem::CollectionType;
using Core::Windows::CollectionsWindow;
using Core::Windows::ItemsView::CollectionCardView;
using Core::Windows::ItemsView::CollectionItemView;
using Core::WindowSystem::WindowType;
using TestSupport::Screenshot;

// SetUp only fixes the screen size. Each test starts the program itself, either straight to the
// menu or through a played board, and the helpers below work only after that.
class CollectionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { road.host.Backend().SetScreenSize({540, 960}); }

    // Comes from the project container, so the same record serves while scenes change. The windows
    // come from the active scene's container and must be looked up again after a scene load.
    CollectionDataHolder& Collections() { return *road.host.ProjectContainer().Resolve<CollectionDataHolder>(); }
    Core::WindowSystem::WindowScenario& Windows() { return road.Scene<Core::WindowSystem::WindowScenario>(); }
    CollectionsWindow& Window() {
        auto* window = Windows().GetWindow<CollectionsWindow>(WindowType::CollectionWindow);
        if (!window) throw std::logic_error("the collections window was never made");
        return *window;
    }
    // Returns null where Window() throws, so a test can assert that the dialog exists before it
    // reads its state.
    Core::Windows::PopupTextWindow* Dialog() {
        return Windows().GetWindow<Core::Windows::PopupTextWindow>(WindowType::PopupTextWindow);
    }

    // The assertion ends only this helper; a caller carries on after a failure.
    void OpenWindow() {
        road.finger->Click(road.Element("BottomPanel/CollectionButton"));
        road.host.StepFrames(2);
        ASSERT_TRUE(Window().IsOpen());
    }
    // Looks the row up afresh on each call. Rows are replaced when the window is shown again, so a
    // reference kept from an earlier show must not be used after reopening.
    CollectionItemView& Row(CollectionType type) {
        for (const auto& row : Window().ItemsView())
            if (row.Get() && row->Type() == type) return *row.Get();
        throw std::logic_error("no row for " + Core::CollectionSystem::CollectionTypeName(type));
    }
    std::string TitleOf(CollectionItemView& row) {
        return row.transform().Find("Title")->gameObject().GetComponent<Engine::Text>()->text;
    }
    // Each shown card as "value:open" or "value:unknown", in order, over every collection.
    std::vector<std::string> ShownCards() {
        // Hidden cards are skipped, so a list equal to one Cards() result also proves that no
        // other collection's cards are showing.
        std::vector<std::string> shown;
        for (const CollectionType type : Collections().GetAvailableCollectionsType())
            for (CollectionCardView* card : Window().CardsOf(type)) {
                if (!card->gameObject().activeSelf()) continue;
                EXPECT_NE(card->IsOpened(), card->IsUnknown()) << "a card shows exactly one look";
                shown.push_back(std::to_string(card->Value()) + (card->IsOpened() ? ":open" : ":unknown"));
            }
        return shown;
    }
    // The expected list for one collection, doubling from 2 to 131072, which makes 17 cards.
    // Cards(16) has 2, 4, 8 and 16 open and the 13 from 32 upward unknown.
    static std::vector<std::string> Cards(int lastOpened, int highest = 131072) {
        std::vector<std::string> cards;
        for (int value = 2; value <= highest; value *= 2)
            cards.push_back(std::to_string(value) + (value <= lastOpened ? ":open" : ":unknown"));
        return cards;
    }
    // London owned, and a classic board saved, as a player who played and bought would have.
    void WithLondonAndASavedBoard() {
        // The order matters: the stroke must end as a step for a board to be saved, and only then
        // does the player return to the menu. The last assertion reads the save through the menu
        // scene's own holder, so the tests that follow really have a board to lose.
        road.Start();
        ASSERT_EQ(road.Play(Core::Game::GameSwipeDirection::Left), GameRoad::TurnEnd::Step);
        road.host.ProjectContainer().Resolve<Core::SceneProvider>()->LoadMenuScene();
        ASSERT_TRUE(road.host.StepUntil([this] { return road.InScene(Core::Const::MenuScene); }, 10));
        road.host.StepFrames(2);
        Collections().AddCollection(CollectionType::London, 16);
        ASSERT_TRUE(road.Scene<Core::Game::GameDataHolder>().LoadGameData().HasUnits());
    }
    // Leaves the dialog open with no answer given. The caller decides by tapping OK or Cancel.
    void AskForLondon() {
        OpenWindow();
        road.finger->Click(Row(CollectionType::London).transform().Find("SelectButton")->gameObject());
        road.host.StepFrames(2);
        ASSERT_NE(Dialog(), nullptr);
        ASSERT_TRUE(Dialog()->IsOpen());
    }
    // The share of dark pixels over the middle of an element's picture on a frame.
    static float DarkShare(const Engine::Texture& frame, Engine::GameObject& element) {
        // Samples every fourth pixel, 11 columns by 11 rows, so 121 points. A pixel is dark when
        // the mean of its three channels is below 0.3; 40 such pixels give a share of about 0.33.
        const Engine::Vector2 centre = TestSupport::TouchInjector::ScreenPointOf(element);
        int dark = 0;
        int count = 0;
        for (int dx = -20; dx <= 20; dx += 4)
            for (int dy = -16; dy <= 24; dy += 4, ++count) {
                const Engine::Color pixel = Screenshot::PixelAt(
                    frame, centre + Engine::Vector2{static_cast<float>(dx), static_cast<float>(dy)});
                dark += (pixel.r + pixel.g + pixel.b) / 3.0f < 0.3f ? 1 : 0;
            }
        return static_cast<float>(dark) / static_cast<float>(count);
    }
    // The design events of this window and its dialog, as the events file holds them.
    static std::vector<std::string> Events() {
        std::vector<std::string> ids;
        // Filters by id, so events of other windows and of the game played beforehand don't
        // disturb the exact lists compared in the tests. The order of recording is kept.
        for (const auto& event : Engine::Analytics::GameAnalytics::RecordedEvents())
            if (event.id.find("Collection") != std::string::npos || event.id.find("Popup") != std::string::npos)
                ids.push_back(event.id);
        return ids;
    }

    GameRoad road;
};

TEST_F(CollectionsWindowTest, ANewPlayerSeesDefaultSelectedWithItsFirstCardOpenAndLaterCardsOnTheNextShow) {
    road.StartToMenu();
    OpenWindow();
    ASSERT_EQ(Window().ItemsView().size(), 1u);
    CollectionItemView& row = Row(CollectionType::Default);
    EXPECT_TRUE(row.IsSelectedShown());
    EXPECT_FALSE(row.IsSelectButtonShown());
    EXPECT_EQ(TitleOf(row), "Old Town");
    EXPECT_EQ(ShownCards(), Cards(2));
    const auto frame =
        Screenshot::CaptureToFile(road.host.Backend().ScreenSize(), Screenshot::OutputPath("collections-default.png"));
    // The first card shows its building on the light card; the second hides its building in a dark silhouette.
    auto& cards = road.Element("Panel/Cards");
    // The margin of 0.1 is 12.1 of the 121 samples, so the second card needs at least 13 more dark
    // points than the first. Small differences between the pictures can't pass for a silhouette.
    EXPECT_GT(DarkShare(*frame, cards.transform().GetChild(1).gameObject()),
              DarkShare(*frame, cards.transform().GetChild(0).gameObject()) + 0.1f);

    // The card is opened in the record while the window is up. The new look is expected only after
    // closing and reopening, where the rows must also be rebuilt without doubling.
    Collections().OpenCard(CollectionType::Default, 16);
    road.finger->Click(road.Element("Panel/CloseButton"));
    EXPECT_FALSE(Window().IsOpen());
    OpenWindow();
    EXPECT_EQ(Window().ItemsView().size(), 1u) << "the rows of the last show are gone";
    EXPECT_EQ(ShownCards(), Cards(16));
}

TEST_F(CollectionsWindowTest, ConfirmingDropsTheSavedBoardSelectsTheRowAndShowsItsCardsAtOnce) {
    WithLondonAndASavedBoard();
    AskForLondon();
    EXPECT_EQ(road.Element("Panel/Description").GetComponent<Engine::Text>()->text,
              "Switch to this collection? Your classic game will start over on a new board.");
    const auto size = road.host.Backend().ScreenSize();
    Screenshot::CaptureToFile(size, Screenshot::OutputPath("collections-confirmation.png"));
    // The whole list is compared, so an extra, missing or reordered event fails as well.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Show:Window:CollectionWindow", "Show:Window:PopupTextWindow",
                                                  "Select:Collection:London"}))
        << "the selection is sent at the tap, after the dialog shows";

    road.finger->Click(road.Element("Panel/OkButton"));
    road.host.StepFrames(2);
    EXPECT_FALSE(Dialog()->IsOpen());
    // The saved units must be absent altogether; the setup has already proved that they were there
    // before the tap.
    EXPECT_FALSE(road.Scene<Core::Game::GameDataHolder>().LoadGameData().DataUnits.has_value());
    EXPECT_EQ(Collections().GetCurrentCollectionConfig().Type, CollectionType::London);
    EXPECT_FALSE(Row(CollectionType::Default).IsSelectedShown());
    EXPECT_TRUE(Row(CollectionType::Default).IsSelectButtonShown());
    EXPECT_TRUE(Row(CollectionType::London).IsSelectedShown());
    EXPECT_FALSE(Row(CollectionType::London).IsSelectButtonShown());
    // London was added with 16 as its last opened value, so its own cards replace the default ones
    // without the window being reopened.
    EXPECT_EQ(ShownCards(), Cards(16));
    Screenshot::CaptureToFile(size, Screenshot::OutputPath("collections-london.png"));
}

TEST_F(CollectionsWindowTest, CancellingChangesNothingYetTheSelectionWasSent) {
    WithLondonAndASavedBoard();
    AskForLondon();
    road.finger->Click(road.Element("Panel/CancelButton"));
    road.host.StepFrames(2);
    EXPECT_FALSE(Dialog()->IsOpen());
    EXPECT_TRUE(road.Scene<Core::Game::GameDataHolder>().LoadGameData().HasUnits());
    EXPECT_EQ(Collections().GetCurrentCollectionConfig().Type, CollectionType::Default);
    EXPECT_TRUE(Row(CollectionType::London).IsSelectButtonShown());
    // How far the default collection is open depends on the stroke played in the setup, so the
    // expected value is read from the record instead of being fixed.
    EXPECT_EQ(ShownCards(), Cards(Collections().LastOpenedValueByCollectionType(CollectionType::Default)));
    // Cancelling adds the dialog's hide event after the selection and takes nothing back.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Show:Window:CollectionWindow", "Show:Window:PopupTextWindow",
                                                  "Select:Collection:London", "Hide:Window:PopupTextWindow"}));
}

TEST_F(CollectionsWindowTest, TheDialogWillNotOpenWithoutItsQuestion) {
    road.StartToMenu();
    // Two refusals: no arguments at all, then a single text key with nothing after it. Both must
    // throw before the dialog opens.
    EXPECT_THROW(Windows().ShowWindow(WindowType::PopupTextWindow, {}), std::invalid_argument);
    EXPECT_THROW(Windows().ShowWindow(WindowType::PopupTextWindow, {std::string("ATTENTION_CHANGE_COLLECTION")}),
                 std::invalid_argument);
    EXPECT_FALSE(Dialog()->IsOpen());
}

// A row outlives a record that no longer owns its collection (here the record is cut under the open dialog).
TEST_F(CollectionsWindowTest, ConfirmingACollectionThatIsNotOwnedChangesNothing) {
    WithLondonAndASavedBoard();
    AskForLondon();
    // Edits the live record directly, bypassing the holder's methods. The row and the dialog were
    // built while London was owned, so the OK tap still asks for it and ownership has to be
    // checked at that moment.
    auto& items = *Collections().Data().collectionItems;
    std::erase_if(items, [](const auto& item) { return item.type == CollectionType::London; });
    road.finger->Click(road.Element("Panel/OkButton"));
    road.host.StepFrames(2);
    // A refused switch must leave both halves untouched: the saved board and the current
    // collection. Dropping the board first would fail here.
    EXPECT_TRUE(road.Scene<Core::Game::GameDataHolder>().LoadGameData().HasUnits());
    EXPECT_EQ(Collections().GetCurrentCollectionConfig().Type, CollectionType::Default);
    EXPECT_TRUE(Row(CollectionType::Default).IsSelectedShown());
    EXPECT_TRUE(road.host.Log().Contains(Engine::LogLevel::Warning, "it is not owned"));
}

TEST_F(CollectionsWindowTest, TheWindowAndTheDialogReadInRussian) {
    WithLondonAndASavedBoard();
    // The language is changed before the collections window is opened, so this covers texts built
    // in Russian, not a window translated while it is showing.
    road.finger->Click(road.Element("UpPanel/SettingButton"));
    road.finger->Click(road.Element("Panel/RusButton"));
    road.finger->Click(road.Element("Panel/CloseButton"));
    AskForLondon();
    EXPECT_EQ(TitleOf(Row(CollectionType::London)), "Лондон");
    EXPECT_EQ(road.Element("Panel/CancelButton/Label").GetComponent<Engine::Text>()->text, "Отмена");
    Screenshot::CaptureToFile(road.host.Backend().ScreenSize(),
                              Screenshot::OutputPath("collections-confirmation-russian.png"));
}

}  // namespace
}  // namespace Scenes::Testing
