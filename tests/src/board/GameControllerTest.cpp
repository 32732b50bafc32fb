/*
 * Plays whole turns through the game controller on small boards and checks what they leave behind:
 * units, score, step and combo counts, events, vibrations and the saved board. Settings and saved
 * units have to be in place before Initialize, which starts or resumes the game from them. After
 * that a test either plays a turn to its end with the fixture's Swipe, or raises a bare direction
 * on the swipe source and steps frames itself, to look at the board while the turn still runs.
 * Boosters such as Undo or DestroyRandom take effect at a later update step, so a frame has to
 * pass before their result is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/core/BuildConfig.h"
#include "tests/src/board/TurnFixture.h"

namespace Core::Game {
namespace {

using Testing::MakeSetting;
using Testing::Turns;
using Vibration::VibrationType;

// With no spawn entries given, turns add no units of their own, so a test knows the content of
// each cell exactly.
std::shared_ptr<GameSetting> NoSpawnSetting(int width, int height) {
    return MakeSetting(width, height);
}

TEST(GameController, NewGameRollsEachStartEntryOnceAndScoresNothing) {
    auto setting = MakeSetting(5, 5);
    setting->GameConfig.StartSpawnUnitSetting = {{2, 100.0f}, {2, 100.0f}, {4, 10.0f}};
    int fours = 0;
    for (int game = 0; game < 200; ++game) {
        Turns turns(setting);
        // Seeded after the fixture is built and right before the rolls, so each game's result
        // depends on its number alone.
        Engine::Random::Seed(static_cast<std::uint32_t>(game));
        // Starts at -1 so that an Init event that never came is told apart from one that saw a
        // score of 0.
        int initsSeenWithScore = -1;
        const auto onInit = turns.events.Init.Subscribe([&] { initsSeenWithScore = turns.score.TotalScore; });
        turns.controller->Initialize();

        std::vector<int> values;
        turns.board.map->Units().ForEach([&](const Cell&, const GameUnitData& unit) {
            EXPECT_TRUE(unit.HasAttribute(GameUnitAttribute::FromSpawn));
            values.push_back(unit.Score);
        });
        ASSERT_GE(values.size(), 2u);
        ASSERT_LE(values.size(), 3u);
        // Units come in the order of the table, so the two certain entries are first and the 4,
        // when rolled, is third.
        EXPECT_EQ(values[0], 2);
        EXPECT_EQ(values[1], 2);
        fours += values.size() == 3;
        EXPECT_EQ(initsSeenWithScore, 0);
        EXPECT_EQ(turns.scoreEvents, 0);
        EXPECT_TRUE(turns.swipes.EnableSwipe);
    }
    // At 10 percent about 20 of 200 games get the 4, with a standard deviation near 4; the bounds
    // are wide enough to hold for any sound generator but catch an entry that is always or never
    // taken.
    EXPECT_GT(fours, 5);
    EXPECT_LT(fours, 45);
}

TEST(GameController, ConfiguredUnitsReplaceTheStartTable) {
    auto setting = MakeSetting(3, 3);
    setting->GameConfig.StartSpawnUnitSetting = {{2, 100.0f}};
    setting->GameConfig.CustomSpawn = {Testing::ParseUnit("8c", {1, 1}), Testing::ParseUnit("2k2", {0, 2})};
    Turns turns(setting, false);
    turns.controller->Initialize();
    EXPECT_EQ(turns.board.Order(), (std::vector<std::string>{"8@1,1", "2@0,2"}));
    // The trailing f was not in the parsed text: placing a configured unit adds it and keeps the
    // rest, such as c or k2. The certain 2 of the start table is absent.
    EXPECT_EQ(turns.board.At({1, 1}), "8cf");
    EXPECT_EQ(turns.board.At({0, 2}), "2k2f");
}

TEST(GameController, AResumedBoardScoresItsWorthBeforeInit) {
    Turns turns(NoSpawnSetting(3, 3));
    turns.saved.data.DataUnits = {Testing::ParseUnit("8", {0, 0}), Testing::ParseUnit("4f", {2, 1})};
    std::vector<std::string> order;
    const auto onUpdateTotalScoreEvent =
        turns.events.UpdateTotalScoreEvent.Subscribe([&] { order.push_back("score"); });
    const auto onInit = turns.events.Init.Subscribe([&] { order.push_back("init"); });
    turns.controller->Initialize();
    // The 8 is worth 16: 8 for its own merge and 4 for each of the two 4s in it. The 4f counts
    // nothing, as a spawned unit took no merge.
    EXPECT_EQ(turns.score.TotalScore, 16);
    EXPECT_EQ(order, (std::vector<std::string>{"score", "init"}));
    EXPECT_EQ(turns.board.Order(), (std::vector<std::string>{"8@0,0", "4@2,1"}));

    // Before the first swipe the baseline is still 0, so an undo with nothing to undo counts the board again.
    turns.controller->Undo();
    Testing::BoardStage::Frame();
    EXPECT_EQ(turns.board.Order(), (std::vector<std::string>{"8@0,0", "4@2,1"}));
    EXPECT_EQ(turns.score.TotalScore, 32);
    // The undo takes a step off even when none was made, so the count goes from 0 to -1.
    EXPECT_EQ(turns.controller->CountSteps(), -1);
}

TEST(GameController, CombosMultiplyTheGainAndATurnWithoutMergeEndsThem) {
    Turns turns(NoSpawnSetting(4, 1));
    turns.controller->Initialize();
    auto& map = *turns.board.map;

    map.Spawn(2, {0, 0}, false);
    map.Spawn(2, {1, 0}, false);
    turns.Swipe(GameSwipeDirection::Right);  // 2 + 2: gain 4
    EXPECT_EQ(turns.score.TotalScore, 4);
    EXPECT_EQ(turns.controller->ComboMerge(), 1);

    map.Spawn(4, {0, 0}, false);
    turns.Swipe(GameSwipeDirection::Right);  // 4 + 4: gain 8, combo 2
    // The gain of 8 counts three times at combo 2 and four times at combo 3 below, while a single
    // merge counts once. The 4 put in between the turns is not part of any gain.
    EXPECT_EQ(turns.score.TotalScore, 4 + 24);

    map.Spawn(4, {0, 0}, false);
    map.Spawn(4, {1, 0}, false);
    turns.Swipe(GameSwipeDirection::Right);  // 4 + 4 beside the 8: gain 8, combo 3
    EXPECT_EQ(turns.score.TotalScore, 4 + 24 + 32);
    EXPECT_EQ(turns.scoreEvents, 3);

    turns.Swipe(GameSwipeDirection::Up);  // nothing can move on a board one cell high
    EXPECT_EQ(turns.controller->ComboMerge(), 0);
    EXPECT_EQ(turns.score.TotalScore, 60);
    EXPECT_EQ(turns.controller->CountSteps(), 4);
    EXPECT_EQ(turns.controller->CountShifts(), 3);
    EXPECT_EQ(turns.steps, 4);
    EXPECT_EQ(turns.vibration.calls.back(), VibrationType::NotShift);
    EXPECT_EQ(turns.saved.saves, 4) << "a turn that moved nothing still saves";
    ASSERT_TRUE(turns.saved.data.DataUnits);
    EXPECT_EQ(turns.saved.data.DataUnits->size(), 2u);
}

TEST(GameController, ATurnSpawnsFromTheTableOnlyWhenSomethingMoved) {
    struct Case {
        std::vector<SpawnUnitSetting> table;
        int expected;
    };
    // Each entry but the last gets its own draw; the last one's percentage is never read.
    const Case cases[] = {
        {{{2, 100.0f}, {4, 0.0f}}, 2},
        {{{2, -1.0f}, {4, 0.0f}}, 4},
        {{{8, -5.0f}}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto setting = MakeSetting(3, 1);
        setting->GameConfig.SpawnUnitSetting = c.table;
        Turns turns(setting);
        turns.controller->Initialize();
        // At the left edge the 16 cannot move left, so the first swipe must not spawn; the second
        // carries it to cell 2 and leaves cells 0 and 1 free.
        turns.board.map->Spawn(16, {0, 0}, false);
        turns.Swipe(GameSwipeDirection::Left);  // nothing moves
        EXPECT_EQ(turns.board.map->Units().Count(), 1u);
        turns.Swipe(GameSwipeDirection::Right);
        ASSERT_EQ(turns.board.map->Units().Count(), 2u);
        GameUnitData spawned;
        // The spawn may land on either free cell, so the test looks for the one that was filled.
        const Cell cell = turns.board.At({0, 0}) != "." ? Cell{0, 0} : Cell{1, 0};
        ASSERT_TRUE(turns.board.map->GetUnitByCell(cell, spawned));
        EXPECT_EQ(spawned.Score, c.expected);
        EXPECT_TRUE(spawned.HasAttribute(GameUnitAttribute::FromSpawn));
        EXPECT_EQ(turns.vibration.calls, (std::vector<VibrationType>{VibrationType::NotShift, VibrationType::Shift}));
    }
}

TEST(GameController, AFrozenBoardEndsTheTurnWithoutStepAndForgetsTheSave) {
    auto setting = MakeSetting(2, 2);
    setting->GameConfig.SpawnUnitSetting = {{16, 100.0f}};
    Turns turns(setting);
    turns.controller->Initialize();
    turns.board.Place({"2 4", ". 8"});
    // The last text row is the front one, y = 0. The 2 drops from 0,1 to 0,0 and the 16 takes its
    // place, which leaves 16 4 above 2 8: no free cell and no equal neighbours.
    turns.Swipe(GameSwipeDirection::Down);  // the spawn fills the last cell: a normal turn
    EXPECT_EQ(turns.steps, 1);
    EXPECT_EQ(turns.board.map->Units().Count(), 4u);
    EXPECT_FALSE(turns.board.map->CanShift());
    ASSERT_TRUE(turns.saved.data.HasUnits());

    // Each further swipe reports the full map again, without a step and without bringing the save
    // back.
    for (int again = 1; again <= 2; ++again) {
        turns.Swipe(GameSwipeDirection::Up);
        EXPECT_EQ(turns.fullMaps, again);
        EXPECT_EQ(turns.steps, 1);
        EXPECT_EQ(turns.controller->CountSteps(), 1);
        EXPECT_FALSE(turns.saved.data.DataUnits.has_value());
    }

    // The continue of a failed mission: the game-over turn left the loop idle.
    turns.controller->DestroyRandom(3);
    Testing::BoardStage::Frame();
    // Three of the four units go, so the one left has room to move.
    EXPECT_EQ(turns.board.map->Units().Count(), 1u);
    EXPECT_TRUE(turns.board.map->CanShift());
}

TEST(GameController, SwipesDuringATurnAreDroppedAndOperationsWaitForIt) {
    Turns turns(NoSpawnSetting(4, 1));
    turns.controller->Initialize();
    turns.board.Place({"2 . . 4"});
    std::vector<std::string> order;
    const auto onStep = turns.events.Step.Subscribe([&] { order.push_back("step"); });

    turns.swipes.Swipe(GameSwipeDirection::Right);
    turns.swipes.Swipe(GameSwipeDirection::Left);  // the same stroke's second direction
    turns.controller->Undo();
    // The map's data moves as soon as the swipe is raised, while the views still have to settle;
    // the undo is already asked for but has not run.
    EXPECT_EQ(turns.board.At({2, 0}), "2") << "the undo waits for the turn";
    turns.board.Settle();
    for (int i = 0; i < 3; ++i) Testing::BoardStage::Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"step"}));
    EXPECT_EQ(turns.board.Order(), (std::vector<std::string>{"4@3,0", "2@0,0"})) << "undone after the step";
    EXPECT_EQ(turns.controller->CountSteps(), 0);
}

// A stroke along a screen axis raises two directions; when the first moves nothing its turn still holds the guard
// until the next update step, so the second is dropped.
TEST(GameController, ATurnThatMovesNothingStillDropsTheSecondDirectionOfItsStroke) {
    Turns turns(NoSpawnSetting(3, 1));
    turns.controller->Initialize();
    turns.board.Place({"2 . ."});
    turns.swipes.Swipe(GameSwipeDirection::Up);
    // Taken on its own this direction would carry the 2 to cell 2, so finding it at 0 below proves
    // the drop.
    turns.swipes.Swipe(GameSwipeDirection::Right);
    turns.board.Settle();
    for (int i = 0; i < 3; ++i) Testing::BoardStage::Frame();
    EXPECT_EQ(turns.board.Order(), (std::vector<std::string>{"2@0,0"}));
    EXPECT_EQ(turns.steps, 1);
    EXPECT_EQ(turns.controller->CountSteps(), 1);
    EXPECT_EQ(turns.controller->CountShifts(), 0);
}

// Scores too big for an int are held at its largest value, never wrapped negative (nor left to undefined overflow).
TEST(GameController, ScoresPastTheRangeOfIntAreHeldAtItsLargestValue) {
    constexpr int Largest = std::numeric_limits<int>::max();
    Turns resumed(NoSpawnSetting(3, 3));
    // The saved units are optional, so a list has to exist before units are added.
    resumed.saved.data.DataUnits.emplace();
    // A unit of 2^24 is worth 23 * 2^24 = 385875968. Five of them still fit in an int, six make
    // 2315255808 and do not.
    for (int i = 0; i < 6; ++i) resumed.saved.data.DataUnits->push_back(Testing::ParseUnit("16777216", {i % 3, i / 3}));
    resumed.controller->Initialize();
    EXPECT_EQ(resumed.board.map->GetTotalScore(), Largest);
    EXPECT_EQ(resumed.score.TotalScore, Largest);

    Turns merging(Testing::MakeSetting(2, 1, Largest));
    merging.controller->Initialize();
    // 2^30 + 2^30 is 2^31, one more than the largest int.
    merging.board.Place({"1073741824 1073741824"});
    merging.Swipe(GameSwipeDirection::Right);
    GameUnitData merged;
    ASSERT_TRUE(merging.board.map->GetUnitByCell({1, 0}, merged));
    EXPECT_EQ(merged.Score, Largest);
    // The board's worth is past the range before the merge as well as after it, so only the sign
    // of the score is checked, not its value.
    EXPECT_GE(merging.score.TotalScore, 0);
    EXPECT_EQ(merging.controller->ComboMerge(), 1);
}

TEST(GameController, OperationsRecountTheScoreAgainstTheLastSwipe) {
    Turns turns(NoSpawnSetting(4, 2));
    turns.controller->Initialize();
    turns.board.Place({"2f . . .", "4 . . 4"});
    turns.Swipe(GameSwipeDirection::Right);  // 4 + 4: worth 8 before, 16 after
    EXPECT_EQ(turns.score.TotalScore, 8);

    GameUnitView& spawned = turns.board.views.GetGameUnitView({3, 1});
    auto destroyed = turns.controller->DestroyChoose(&spawned);
    EXPECT_FALSE(destroyed.IsCompleted()) << "even an idle board is changed at the next update step";
    Testing::BoardStage::Frame();
    ASSERT_TRUE(destroyed.IsCompleted());
    EXPECT_TRUE(destroyed.Result());
    // The destroyed 2f was worth nothing, so the board still counts 16 against the 8 it had before
    // the swipe: the difference of 8 is added to the score of 8 again.
    EXPECT_EQ(turns.score.TotalScore, 16) << "the swipe's gain once more";
    EXPECT_EQ(turns.controller->ComboMerge(), 1);
    EXPECT_EQ(turns.steps, 1);

    GameUnitView& eight = turns.board.views.GetGameUnitView({3, 0});
    auto increased = turns.controller->IncreaseBuildValue(&eight);
    Testing::BoardStage::Frame();
    EXPECT_FALSE(increased.Result()) << "the highest unit cannot be raised";

    Engine::GameObject strangerObject("Stranger");
    const GameUnitView& stranger = strangerObject.AddComponent<GameUnitView>();
    // A view that belongs to no cell of the board is reported through the task: the call itself
    // returns, and the exception comes out when the result is read.
    auto failed = turns.controller->DestroyChoose(&stranger);
    Testing::BoardStage::Frame();
    EXPECT_THROW(failed.Result(), std::invalid_argument);
}

// A view that goes while its operation awaits the turn is a failure for the caller, not a refusal of the board.
TEST(GameController, AnOperationWhoseViewGoesDuringTheTurnItAwaitsFailsAndChangesNothing) {
    Turns turns(NoSpawnSetting(4, 1));
    turns.controller->Initialize();
    turns.board.Place({"2 . . 2"});
    auto strangerObject = std::make_unique<Engine::GameObject>("Stranger");
    const GameUnitView& stranger = strangerObject->AddComponent<GameUnitView>();

    turns.swipes.Swipe(GameSwipeDirection::Right);
    auto destroyed = turns.controller->DestroyChoose(&stranger);
    auto increased = turns.controller->IncreaseBuildValue(&stranger);
    ASSERT_FALSE(destroyed.IsCompleted()) << "waits for the turn";
    // The view dies while both operations are queued, so they must notice that it is gone before
    // they use it. The turn itself goes on and merges the two 2s.
    strangerObject.reset();
    turns.board.Settle();
    Testing::BoardStage::Frame();

    ASSERT_TRUE(destroyed.IsCompleted());
    EXPECT_THROW(destroyed.Result(), std::invalid_argument);
    EXPECT_THROW(increased.Result(), std::invalid_argument);
    EXPECT_EQ(turns.board.Order(), (std::vector<std::string>{"4@3,0"}));
}

TEST(GameController, DestroyRandomTakesTheFirstUnitsOfMapOrderButSparesChains) {
    Turns turns(NoSpawnSetting(3, 1));
    turns.controller->Initialize();
    turns.board.Place({"4c 2 8"});
    // An amount of 0 still takes one unit. The chained 4 is first in map order but is passed over,
    // so the 2 goes.
    turns.controller->DestroyRandom(0);
    Testing::BoardStage::Frame();
    EXPECT_EQ(turns.board.Order(), (std::vector<std::string>{"4@0,0", "8@2,0"}));
    turns.controller->DestroyRandom(3);
    Testing::BoardStage::Frame();
    EXPECT_EQ(turns.board.map->Units().Count(), 2u) << "two units or fewer are left alone";
    EXPECT_EQ(turns.saved.saves, 1) << "the board the first one changed is saved, and only that";
    EXPECT_EQ(turns.saved.stores, 1) << "and stored at once with the booster spent on it";
    ASSERT_TRUE(turns.saved.data.DataUnits.has_value());
    EXPECT_EQ(turns.saved.data.DataUnits->size(), 2u);
}

}  // namespace
}  // namespace Core::Game

namespace Core::Game {
namespace {

// Many seeded swipes on the classic board: whenever it rests, the view side holds exactly one view per unit, with
// the unit's value, and the score never falls (nothing on a classic board takes worth away).
TEST(GameController, ManySeededSwipesKeepViewsAndDataInStep) {
    const auto setting = GameSetting::LoadFromFile(std::filesystem::path(Engine::BuildConfig::SourceDir) /
                                                   "assets/ClassicGameSetting.json");
    Turns turns(std::const_pointer_cast<GameSetting>(setting));
    Engine::Random::Seed(99);
    turns.controller->Initialize();
    int games = 1;
    int lastScore = 0;
    for (int swipe = 0; swipe < 500; ++swipe) {
        turns.Swipe(static_cast<GameSwipeDirection>(Engine::Random::Range(0, 4)));
        // The score is carried over from game to game, so the last value is not reset when a new
        // one starts.
        ASSERT_GE(turns.score.TotalScore, lastScore);
        lastScore = turns.score.TotalScore;
        ASSERT_TRUE(turns.board.views.IsReady());
        const auto views = turns.board.views.UnitViews();
        ASSERT_EQ(views.size(), turns.board.map->Units().Count()) << "swipe " << swipe;
        // A fatal assertion inside the lambda leaves only the lambda, not the test, so one
        // mismatch may be reported for several units.
        turns.board.map->Units().ForEach([&](const Cell& cell, const GameUnitData& unit) {
            ASSERT_EQ(unit.GetCell(), cell);
            ASSERT_EQ(turns.board.views.GetGameUnitView(cell).Data().Score, unit.Score) << "swipe " << swipe;
        });
        // Both counts rise by one per game, so they are equal just after the current game has
        // frozen and differ again once the next has begun.
        if (turns.fullMaps == games) {
            // A new game on the same scene objects, as the classic end window's restart gives.
            for (const auto& [cell, unit] : turns.board.map->Units().ToList()) turns.board.map->Remove(cell, true);
            // One unit gives the next swipes something to move. Initialize is not called again, so
            // score and step count run on.
            turns.board.map->Spawn(2, {0, 0}, true);
            ++games;
        }
    }
    // Each swipe ends in a step or in a full map, never in both or neither.
    EXPECT_EQ(turns.steps + turns.fullMaps, 500);
    EXPECT_GT(turns.score.TotalScore, 0);
}

}  // namespace
}  // namespace Core::Game
