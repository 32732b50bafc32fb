// The boosters under the classic board, pressed and chosen by touches as a player would.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "GameRoad.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "src/board/BoosterButton.h"
#include "src/board/BoosterController.h"
#include "src/board/BoosterDataHolder.h"
#include "src/board/GameController.h"
#include "src/board/GameSwipeController.h"
#include "src/board/GameUnitView.h"
#include "src/board/GameUnitViewController.h"
#include "src/board/SelectUnitView.h"
#include "src/board/TotalScoreHolder.h"
#include "src/frame/WindowScenario.h"
#include "src/meta/ShopItemView.h"
#include "src/meta/ShopWindow.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using namespace Core::Game;
using namespace Core::Game::Boosters;

// Every test works on a game of its own, because GoogleTest builds a new fixture object per test.
// The helpers look objects up at the moment of the call: the stock comes from the project
// container, the controller and the views from the running scene.
class BoostersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The size is set before Start, so the scene comes up at 540 by 960 and the screenshots
        // taken at ScreenSize match it.
        road.host.Backend().SetScreenSize({540, 960});
        road.Start();
        road.host.StepFrames(2);
    }

    BoosterDataHolder& Stock() { return *road.host.ProjectContainer().Resolve<BoosterDataHolder>(); }
    BoosterController& Controller() { return road.Scene<BoosterController>(); }
    BoosterButton& Button(BoosterType type) { return Controller().GetButtonByType(type); }
    // Reads the string on the label itself and not the stock, so comparing it with Stock() proves
    // that the button follows the stock. The child path must exist, as the result of Find is
    // dereferenced directly.
    std::string AmountText(BoosterType type) {
        return Button(type)
            .gameObject()
            .transform()
            .Find("Button/Amount")
            ->gameObject()
            .GetComponent<Engine::Text>()
            ->text;
    }
    // A booster may set the units moving, so the press waits until the views are ready again,
    // within a bound of 120, and then gives the button two more frames. A test can read the stock,
    // the label and the board straight afterwards.
    void Press(BoosterType type) {
        road.finger->Click(Button(type).gameObject().transform().Find("Button")->gameObject());
        road.host.StepUntil([this] { return road.Scene<GameUnitViewController>().IsReady(); }, 120);
        road.host.StepFrames(2);
    }
    // The holder is given a difference, which may be negative: going from 3 to 1 adds -2, and
    // asking for the amount already there adds 0.
    void SetStock(BoosterType type, int amount) { Stock().AddBuster(type, amount - Stock().GetAmountBoosters(type)); }
    // The cells are dropped and the scores sorted, so two boards compare equal when they hold the
    // same units in whatever places.
    std::vector<int> Scores() {
        std::vector<int> scores;
        road.Scene<GameUnitMap>().Units().ForEach(
            [&scores](const Cell&, const GameUnitData& unit) { scores.push_back(unit.Score); });
        std::sort(scores.begin(), scores.end());
        return scores;
    }

    GameRoad road;
};

TEST_F(BoostersTest, ANewPlayerHasTheDefaultStockAndFiveButtonsShowIt) {
    const std::vector<std::pair<BoosterType, int>> expected{{BoosterType::Undo, 3},
                                                            {BoosterType::Increase, 2},
                                                            {BoosterType::DestroyChoose, 3},
                                                            {BoosterType::DestroyRandom, 2},
                                                            {BoosterType::RandomPlacing, 5}};
    const auto& list = *Stock().Data().Boosters;
    // This has to end the test on a mismatch, since the loop below indexes the list by the
    // expected positions. The order of the boosters is checked along with their amounts.
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(list[i].Type, expected[i].first);
        EXPECT_EQ(list[i].Amount, expected[i].second);
        EXPECT_EQ(AmountText(expected[i].first), std::to_string(expected[i].second));
    }
    TestSupport::Screenshot::CaptureToFile(road.host.Backend().ScreenSize(),
                                           TestSupport::Screenshot::OutputPath("classic-hud-boosters.png"));
}

// The three that act at once, each on its last one: paid once, the button says 0 with its plus, and a second press
// asks for the shop and spends nothing.
TEST_F(BoostersTest, TheAtOnceBoostersSpendTheirLastOneAndThenAskForTheShop) {
    // The three boosters share one game, but each pass sets and spends the stock of its own type,
    // so the passes don't disturb each other's counts.
    for (const BoosterType type : {BoosterType::Undo, BoosterType::DestroyRandom, BoosterType::RandomPlacing}) {
        SCOPED_TRACE(BoosterTypeName(type));
        SetStock(type, 1);
        std::vector<BoosterType> used;
        // The handler writes into used by reference, so used is declared first and outlives the
        // subscription.
        const auto onUse = Controller().OnUseBooster.Subscribe([&used](BoosterType t) { used.push_back(t); });
        Press(type);
        EXPECT_EQ(Stock().GetAmountBoosters(type), 0);
        EXPECT_EQ(AmountText(type), "0");
        EXPECT_TRUE(Button(type).PlusShown());
        // Comparing the whole list checks two things at once: the event came exactly once, and it
        // named the booster that was pressed.
        EXPECT_EQ(used, std::vector<BoosterType>{type});
        Press(type);
        EXPECT_EQ(Stock().GetAmountBoosters(type), 0);
        // Still one entry after the second press, so a press on an empty stock reports no use.
        EXPECT_EQ(used.size(), 1u);
        auto* shop = road.Scene<Core::WindowSystem::WindowScenario>().GetWindow<Core::Windows::ShopWindow>(
            Core::WindowSystem::WindowType::ShopWindow);
        ASSERT_NE(shop, nullptr) << "the empty stock did not ask for the shop";
        EXPECT_TRUE(shop->IsOpen());
        EXPECT_EQ(shop->CurrentTab(), Core::Shop::ShopTab::None) << "the shop opens on its tab chooser";
        if (type == BoosterType::Undo)
            TestSupport::Screenshot::CaptureToFile(road.host.Backend().ScreenSize(),
                                                   TestSupport::Screenshot::OutputPath("shop-over-board.png"));
        // The shop is hidden before the next pass. Left open, it would stand over the next button,
        // and the IsOpen check could pass on the window of the previous booster.
        shop->Hide();
    }
}

// The count as the stock changes: three bought in the shop opened over the board by an empty booster show on its
// button at once, the plus mark goes with the empty stock, and while it stands it leaves the count readable.
TEST_F(BoostersTest, APurchaseInTheShopOverTheBoardShowsOnTheButtonAsItIsMade) {
    // Gives a part's rectangle in the space of its parent by moving its own rect by its local
    // position: a rect starting at x = -20 on a part at x = 10 starts at -10. The two parts
    // compared below are both children of Button, so their results share one space. Scale and
    // rotation are not taken in.
    const auto placed = [this](const char* part) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(Button(BoosterType::Undo).transform().Find(part));
        // The cast gives null both for a child that is missing and for one whose transform is not
        // a RectTransform. The exception then fails the test with the part's name.
        if (!rect) throw std::logic_error(std::string("no laid-out ") + part);
        const Engine::Rect local = rect->rect();
        const Engine::Vector3 at = rect->localPosition();
        return Engine::Rect{at.x + local.x, at.y + local.y, local.width, local.height};
    };
    // The last one is spent first, so this press is still paid and brings up the plus. The shop
    // comes with the next press, on the empty stock.
    SetStock(BoosterType::Undo, 1);
    Press(BoosterType::Undo);
    ASSERT_TRUE(Button(BoosterType::Undo).PlusShown());
    // Drawn once, so the marks that have just come up are laid out.
    TestSupport::Screenshot::CaptureToFile(road.host.Backend().ScreenSize(),
                                           TestSupport::Screenshot::OutputPath("booster-empty.png"));
    const Engine::Rect plus = placed("Button/Plus");
    const Engine::Rect count = placed("Button/Amount");
    // Two rectangles are apart when one ends before the other begins on at least one axis. Edges
    // that touch count as apart: a plus from x = 20 to 40 beside a count ending at x = 20 passes.
    EXPECT_TRUE(plus.max().x <= count.min().x || count.max().x <= plus.min().x || plus.max().y <= count.min().y ||
                count.max().y <= plus.min().y)
        << "the plus mark covers the count";

    Press(BoosterType::Undo);
    auto& windows = road.Scene<Core::WindowSystem::WindowScenario>();
    auto* shop = windows.GetWindow<Core::Windows::ShopWindow>(Core::WindowSystem::WindowType::ShopWindow);
    ASSERT_TRUE(shop && shop->IsOpen());
    // The shop opens on its tab chooser, so the boosters tab has to be picked before its items can
    // be bought.
    road.finger->Click(road.Element("Panel/Tabs/BoostersTab"));
    // The stock starts at 0 and the first item is bought in every pass, so the label must read 1,
    // 2 and 3 in turn. An item that gave more than one would fail on the first purchase.
    for (int bought = 1; bought <= 3; ++bought) {
        road.host.Step();
        road.finger->Click(
            shop->Content(Core::Shop::ShopTab::Boosters).itemsView.at(0)->transform().Find("BuyButton")->gameObject());
        road.finger->Click(road.Element("Panel/OkButton"));
        EXPECT_EQ(AmountText(BoosterType::Undo), std::to_string(bought)) << "while the shop is still open";
        EXPECT_FALSE(Button(BoosterType::Undo).PlusShown());
    }
    road.finger->Click(road.Element("Panel/CloseButton"));
    road.host.StepFrames(2);
    TestSupport::Screenshot::CaptureToFile(road.host.Backend().ScreenSize(),
                                           TestSupport::Screenshot::OutputPath("booster-bought.png"));
    // The bought boosters must also be usable: with the shop closed, one press takes the count
    // from 3 to 2.
    Press(BoosterType::Undo);
    EXPECT_EQ(Stock().GetAmountBoosters(BoosterType::Undo), 2);
    EXPECT_EQ(AmountText(BoosterType::Undo), "2");
}

// The running score stays as the board operations leave it: only a swipe moves its baseline.
TEST_F(BoostersTest, UndoAfterAMergeRestoresTheUnitsAndTheStepCount) {
    // Sorted, so that the comparison after the undo doesn't depend on the order in which the units
    // are listed.
    auto sortedUnits = [this] {
        std::vector<std::string> units = road.Units();
        std::sort(units.begin(), units.end());
        return units;
    };
    std::vector<std::string> before;
    int scoreBefore = 0;
    int stepsBefore = 0;
    bool merged = false;
    // Swipes go round the four directions until one merges. The state is recorded before every
    // turn, so when the loop ends it describes the board just before the merging turn: if turn 5
    // merges, before holds the board that turn 4 left. The bound of 60 keeps a board that never
    // merges from looping forever.
    for (int turn = 0; turn < 60 && !merged; ++turn) {
        before = sortedUnits();
        scoreBefore = road.Scene<TotalScoreHolder>().TotalScore;
        stepsBefore = road.Scene<GameController>().CountSteps();
        ASSERT_EQ(road.Play(static_cast<GameSwipeDirection>(turn % 4)), GameRoad::TurnEnd::Step);
        // A merge is recognised by the total score rising during the turn; a turn that only moves
        // units leaves it as it was.
        merged = road.Scene<TotalScoreHolder>().TotalScore > scoreBefore;
    }
    ASSERT_TRUE(merged) << "no merge to undo";
    Press(BoosterType::Undo);
    EXPECT_EQ(sortedUnits(), before);
    EXPECT_EQ(road.Scene<GameController>().CountSteps(), stepsBefore);
    EXPECT_EQ(Stock().GetAmountBoosters(BoosterType::Undo), 2);
}

TEST_F(BoostersTest, ShuffleKeepsTheUnitsAndDestroyRandomTakesSome) {
    auto& map = road.Scene<GameUnitMap>();
    // The loop walks the list from ToList and not the map's own units, because Remove changes the
    // map on the way.
    for (const auto& [cell, unit] : map.Units().ToList()) map.Remove(cell, true);
    // 2 << x places 2, 4, 8 and 16 on the cells (0,0), (1,1), (2,0) and (3,1). The scores all
    // differ, so a unit that was lost, doubled or altered by the shuffle shows in the sorted list.
    for (int x = 0; x < 4; ++x) map.Spawn(2 << x, Cell{x, x % 2}, false);
    road.host.StepFrames(2);
    const std::vector<int> scores = Scores();
    Press(BoosterType::RandomPlacing);
    // That the units moved is not checked, since a random placing may put them back where they
    // were.
    EXPECT_EQ(Scores(), scores);
    Press(BoosterType::DestroyRandom);
    EXPECT_LT(Scores().size(), scores.size());
}

struct ChoiceCase {
    BoosterType type;
    int stockBefore;
    // Written as score@x,y and sorted as text, not by number: "16@0,0" comes before "8@2,2"
    // because '1' sorts before '8'.
    std::vector<std::string> after;  // sorted
};

// A choice: the overlay and the cancel mark, swipes off; the same button again ends it with nothing spent; a tap on a
// unit then acts on that unit and pays one.
TEST_F(BoostersTest, AChosenUnitIsIncreasedOrDestroyedAndCancellingSpendsNothing) {
    auto& map = road.Scene<GameUnitMap>();
    // The tapped unit is the 4 on (2,2): increasing makes it 8, destroying leaves its cell empty.
    // The 16 is there to show that a unit not tapped stays untouched. The stocks are the defaults
    // of a new player.
    const ChoiceCase cases[] = {{BoosterType::Increase, 2, {"16@0,0", "8@2,2"}},
                                {BoosterType::DestroyChoose, 3, {"16@0,0"}}};
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(BoosterTypeName(c.type));
        for (const auto& [cell, unit] : map.Units().ToList()) map.Remove(cell, true);
        map.Spawn(4, Cell{2, 2}, false);
        map.Spawn(16, Cell{0, 0}, false);
        road.host.StepFrames(2);
        auto& swipe = road.Scene<GameSwipeController>();

        Press(c.type);
        EXPECT_FALSE(swipe.EnableSwipe);
        EXPECT_TRUE(Button(c.type).CancelShown());
        EXPECT_EQ(Controller().CurrentBoosterType(), c.type);
        TestSupport::Screenshot::CaptureToFile(road.host.Backend().ScreenSize(),
                                               TestSupport::Screenshot::OutputPath("booster-choice.png"));
        // The second press on the same button cancels. The stock is compared with its full
        // starting amount, so paying at the opening of the choice would fail here.
        Press(c.type);
        EXPECT_TRUE(swipe.EnableSwipe);
        EXPECT_FALSE(Button(c.type).CancelShown());
        EXPECT_EQ(Stock().GetAmountBoosters(c.type), c.stockBefore);

        // The choice is opened anew after the cancel, which also shows that cancelling leaves the
        // booster usable.
        Press(c.type);
        road.finger->Click(road.Scene<GameUnitViewController>().GetGameUnitView(Cell{2, 2}).gameObject());
        // The booster may need some frames to act, and the end of the choice is the sign that it
        // has. The wait gives up at 30, and the check of the type after it reports that case.
        road.host.StepUntil([this] { return Controller().CurrentBoosterType() == BoosterType::None; }, 30);
        road.host.StepFrames(3);
        EXPECT_EQ(Controller().CurrentBoosterType(), BoosterType::None);
        EXPECT_TRUE(swipe.EnableSwipe);
        EXPECT_EQ(Stock().GetAmountBoosters(c.type), c.stockBefore - 1);
        std::vector<std::string> units = road.Units();
        std::sort(units.begin(), units.end());
        EXPECT_EQ(units, c.after);
    }
}

struct TakenUnitCase {
    BoosterType type;
    int stock;
    // No value means that the cell must be empty.
    std::optional<int> afterAtMerge;  // the unit on the merge's cell once the second choice has acted
};

// A unit chosen while the running turn merges it away: the booster cannot act on it, so the choice stays open with
// nothing spent, and a unit of the board as it now stands can be chosen instead.
TEST_F(BoostersTest, AUnitThatTheRunningTurnMergedAwayLeavesTheChoiceOpenAndUnpaid) {
    auto& map = road.Scene<GameUnitMap>();
    auto& views = road.Scene<GameUnitViewController>();
    auto& swipe = road.Scene<GameSwipeController>();
    // The merge leaves a 4 on (4,0). Increase then makes it 8, and DestroyChoose clears the cell.
    const TakenUnitCase cases[] = {{BoosterType::Increase, 2, 8}, {BoosterType::DestroyChoose, 3, std::nullopt}};
    for (const TakenUnitCase& c : cases) {
        SCOPED_TRACE(BoosterTypeName(c.type));
        for (const auto& [cell, unit] : map.Units().ToList()) map.Remove(cell, true);
        // The two 2s share a row, so a swipe to the right brings the one from (0,0) into the one
        // on (4,0). The 16 stands in another row, with a score that matches neither.
        map.Spawn(2, Cell{0, 0}, false);
        map.Spawn(2, Cell{4, 0}, false);
        map.Spawn(16, Cell{4, 2}, false);
        road.host.StepFrames(2);
        std::vector<BoosterType> used;
        const auto onUse = Controller().OnUseBooster.Subscribe([&used](BoosterType t) { used.push_back(t); });
        GameUnitData merged;

        // The chosen unit is the one a turn, starting as it is tapped, merges into (the turn is started here straight
        // on the board, past the swipe gate that the choice closed).
        Press(c.type);
        ASSERT_EQ(Controller().CurrentBoosterType(), c.type);
        auto& overlay = road.Scene<SelectUnitView>();
        // The swipe is hung on the overlay's own selection event, so the turn begins within the
        // tap and the chosen unit is taken up by a merge before the booster can act. It has to be
        // subscribed after the press and before the tap.
        const auto turnAtTheTap = overlay.OnSelect.Subscribe(
            [this](GameUnitView&) { road.Scene<GameController>().OnSwipe(GameSwipeDirection::Right); });
        road.finger->Click(views.GetGameUnitView(Cell{4, 0}).gameObject());
        // Without a turn running right after the tap, the rest would test an ordinary choice, so
        // the test stops here.
        ASSERT_FALSE(views.IsReady()) << "no turn started at the tap";
        ASSERT_TRUE(road.host.StepUntil([&views] { return views.IsReady(); }, 120));
        road.host.StepFrames(3);
        // Finding a unit on the cell is not enough to prove the merge, as an unmerged 2 would be
        // found too; the score of 4, from 2 + 2, does that.
        ASSERT_TRUE(map.GetUnitByCell(Cell{4, 0}, merged)) << "the turn merged nothing";
        EXPECT_EQ(merged.Score, 4);

        EXPECT_EQ(Controller().CurrentBoosterType(), c.type) << "the choice was ended";
        EXPECT_FALSE(swipe.EnableSwipe);
        EXPECT_TRUE(Button(c.type).CancelShown());
        EXPECT_EQ(Stock().GetAmountBoosters(c.type), c.stock);
        EXPECT_TRUE(used.empty());

        // The view is looked up again, because the cell now belongs to the merged unit and not to
        // the one tapped before.
        road.finger->Click(views.GetGameUnitView(Cell{4, 0}).gameObject());
        road.host.StepUntil([this] { return Controller().CurrentBoosterType() == BoosterType::None; }, 30);
        road.host.StepFrames(3);
        EXPECT_EQ(Stock().GetAmountBoosters(c.type), c.stock - 1);
        EXPECT_EQ(used, std::vector<BoosterType>{c.type});
        EXPECT_TRUE(swipe.EnableSwipe);
        const bool standing = map.GetUnitByCell(Cell{4, 0}, merged);
        // An empty optional equals only another empty one, so a unit left standing fails the
        // destroy case whatever its score. merged is read only when the lookup found a unit.
        EXPECT_EQ(standing ? std::optional<int>(merged.Score) : std::nullopt, c.afterAtMerge);
    }
}

TEST(BoosterStock, TheStockSurvivesANewStartOfTheProgram) {
    // The process id keeps runs going on at the same time out of each other's folder, and the
    // removal below clears what an earlier process with the same id may have left.
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("isomerge-booster-stock-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    {
        // The first game lives in a block of its own and is gone before the second starts. The
        // saves are copied out while it still runs, so whatever its destruction might write has no
        // part in the result.
        GameRoad first;
        first.Start();
        first.host.ProjectContainer().Resolve<BoosterDataHolder>()->ReduceBooster(BoosterType::RandomPlacing);
        first.host.StepFrames(3);
        std::filesystem::create_directories(saves);
        CopySaves(first.host.DataDir(), saves);
    }
    // The callback is handed the new game's data directory and fills it, so the saves are in place
    // before Start.
    GameRoad second([&saves](const std::filesystem::path& dir) { CopySaves(saves, dir); });
    second.Start();
    // A new player has 5 of these and one was spent, so 4 must come back.
    EXPECT_EQ(
        second.host.ProjectContainer().Resolve<BoosterDataHolder>()->GetAmountBoosters(BoosterType::RandomPlacing), 4);
    std::filesystem::remove_all(saves);
}

// The files as they stand a few frames after each booster, with no quit at all: the next start finds the board as
// the booster left it and the stock it spent, whichever booster it was.
TEST(BoosterStock, TheNextStartFindsEachBoostersEffectWithItsPrice) {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("isomerge-booster-effect-" + std::to_string(::getpid()));
    for (const BoosterType type : {BoosterType::Undo, BoosterType::DestroyRandom, BoosterType::RandomPlacing,
                                   BoosterType::Increase, BoosterType::DestroyChoose}) {
        SCOPED_TRACE(BoosterTypeName(type));
        // Emptied for every booster, so that no file of the previous pass can stand in for one
        // that this pass failed to save.
        std::filesystem::remove_all(saves);
        std::vector<std::string> after;
        int stock = 0;
        {
            GameRoad first;
            first.host.Backend().SetScreenSize({540, 960});
            first.Start();
            first.host.StepFrames(2);
            auto& map = first.Scene<GameUnitMap>();
            for (const auto& [cell, unit] : map.Units().ToList()) map.Remove(cell, true);
            map.Spawn(2, Cell{0, 0}, false);
            map.Spawn(4, Cell{2, 2}, false);
            map.Spawn(16, Cell{3, 3}, false);
            first.host.StepFrames(2);
            ASSERT_EQ(first.Play(GameSwipeDirection::Left), GameRoad::TurnEnd::Step);  // the snapshot Undo goes to
            const std::vector<std::string> before = first.Units();

            auto& controller = first.Scene<BoosterController>();
            // Pressed without waiting for the views to be ready: the save is to be taken a few
            // frames after the booster, not once everything has settled.
            first.finger->Click(controller.GetButtonByType(type).gameObject().transform().Find("Button")->gameObject());
            first.host.StepFrames(3);
            if (type == BoosterType::Increase || type == BoosterType::DestroyChoose) {
                Cell lowest{};
                // The search starts at 1073741824, far above the scores on this board, so the
                // first unit visited always replaces it. With 2, 4 and 16 standing, the 2 is
                // picked, and the strict comparison keeps the first of equal ones.
                int score = 1 << 30;
                map.Units().ForEach([&](const Cell& cell, const GameUnitData& unit) {
                    if (unit.Score < score) std::tie(lowest, score) = std::pair(cell, unit.Score);
                });
                first.finger->Click(first.Scene<GameUnitViewController>().GetGameUnitView(lowest).gameObject());
                first.host.StepUntil([&] { return controller.CurrentBoosterType() == BoosterType::None; }, 30);
                first.host.StepFrames(2);
            }
            after = first.Units();
            // A shuffle may by chance give the same board again, so a change is asked of the other
            // four only.
            if (type != BoosterType::RandomPlacing) {
                ASSERT_NE(after, before) << "the booster changed nothing";
            }
            // Taken from the running game and not written as a number, so one check serves
            // boosters with different default stocks.
            stock = first.host.ProjectContainer().Resolve<BoosterDataHolder>()->GetAmountBoosters(type);
            std::filesystem::create_directories(saves);
            CopySaves(first.host.DataDir(), saves);
        }
        GameRoad second([&saves](const std::filesystem::path& dir) { CopySaves(saves, dir); });
        second.Start();
        std::vector<std::string> resumed = second.Units();
        std::sort(resumed.begin(), resumed.end());
        // Both lists are sorted, as a resumed board may list the same units in another order.
        std::sort(after.begin(), after.end());
        EXPECT_EQ(resumed, after);
        EXPECT_EQ(second.host.ProjectContainer().Resolve<BoosterDataHolder>()->GetAmountBoosters(type), stock);
    }
    std::filesystem::remove_all(saves);
}

}  // namespace
}  // namespace Scenes::Testing
