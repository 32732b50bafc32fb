/*
 * Runs the board: it fills it from a save or a setting, plays one turn per swipe and applies the
 * operations asked for from outside. A turn shifts the units, stops if the board is stuck, waits
 * for the views, then handles combo, spawn, save and score before it raises Step. The turn flag
 * ties the parts together: swipes are dropped while it is set, and operations wait for it to
 * clear. Score changes go through UpdateTotalScore, which compares the board's worth with its
 * previous worth.
 */
#include "src/board/GameController.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tasks/WaitUntil.h"
#include "src/board/GameEvents.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameSwipeController.h"
#include "src/board/GameUnitMap.h"
#include "src/board/GameUnitViewController.h"
#include "src/board/GameUtil.h"
#include "src/board/HintController.h"
#include "src/board/IGameDataController.h"
#include "src/board/TotalScoreHolder.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/IVibrationSystem.h"

namespace Core::Game {

namespace {

// A chosen unit whose view went before the board could act (a merge of the running turn took it) is no refusal of
// the board: the operation fails, as it does for a view on no cell.
constexpr const char* GoneViewMessage = "The chosen unit view is gone from the board";

}  // namespace

using Audio::Sound;
using Vibration::VibrationType;

GameController::GameController(GameSwipeController& gameSwipeController, GameSettingHolder& gameSettingHolder,
                               GameUnitMap& gameUnitMap, GameUnitViewController& gameUnitViewController,
                               TotalScoreHolder& totalScoreHolder, IGameDataController* gameDataController,
                               Vibration::IVibrationSystem& vibrationSystem, Audio::AudioSystem& audioSystem,
                               GameEvents& gameEvents, HintController& hintController)
    : _gameSwipeController(gameSwipeController),
      _gameSettingHolder(gameSettingHolder),
      _gameUnitMap(gameUnitMap),
      _gameUnitViewController(gameUnitViewController),
      _totalScoreHolder(totalScoreHolder),
      _gameDataController(gameDataController),
      _vibrationSystem(vibrationSystem),
      _audioSystem(audioSystem),
      _gameEvents(gameEvents),
      _hintController(hintController) {
    _swipeSubscription = _gameSwipeController.OnSwipe.Subscribe([this](GameSwipeDirection d) { OnSwipe(d); });
}

GameController::~GameController() {
    // Both end with the scene, but in no promised order: a swipe must never reach a controller that is gone.
    _swipeSubscription.Reset();
    _lifetime.Cancel();
}

// Swipes are enabled last, so no turn starts on a board that is still being filled.
void GameController::Initialize() {
    LoadGame();
    _gameSwipeController.EnableSwipe = true;
}

void GameController::LoadGame() {
    // The size has to be given before the load below, because the saved board is checked against
    // it and replaced when it does not fit.
    if (_gameDataController) {
        const GameConfig& config = _gameSettingHolder.Config();
        _gameDataController->FitToBoard(config.Width, config.Height);
    }
    const std::optional<GameData> saved =
        _gameDataController ? std::optional<GameData>(_gameDataController->LoadGameData()) : std::nullopt;
    // An empty list counts as no save, so it starts a new game instead of an empty board.
    if (saved && saved->HasUnits())
        SpawnPrevGame(*saved->DataUnits);
    else
        SpawnOnNewGame(_gameUnitMap, _gameSettingHolder.Config());
    UpdateTotalScore();
    _gameEvents.Init.Raise();
}

void GameController::SpawnPrevGame(const std::vector<GameUnitData>& units) {
    for (const GameUnitData& unit : units) _gameUnitMap.Spawn(unit, false);
}

void GameController::SpawnOnNewGame(GameUnitMap& gameUnitMap, const GameConfig& config) {
    // Preset units replace the start table entirely; its draws are skipped.
    if (!config.CustomSpawn.empty()) {
        for (const GameUnitData& unit : config.CustomSpawn) gameUnitMap.Spawn(unit, true);
        return;
    }
    // Each entry gets its own draw, so the number of units varies: entries of 100 and 50 percent
    // place one unit or two.
    for (const SpawnUnitSetting& entry : config.StartSpawnUnitSetting)
        if (Engine::Random::Range(0.0f, 100.0f) <= entry.percentageSpawn) SpawnOnFreeCell(gameUnitMap, entry.value);
}

// A spawn that finds the board full places nothing and lets the turn or the load go on: only a start table with
// more sure units than cells gets here.
void GameController::SpawnOnFreeCell(GameUnitMap& gameUnitMap, int score) {
    const std::optional<Cell> cell = gameUnitMap.GetRandomFreeCell();
    if (!cell) {
        Engine::Log::Warning("No free cell to spawn a unit of " + std::to_string(score));
        return;
    }
    gameUnitMap.Spawn(score, *cell, true);
}

void GameController::OnSwipe(GameSwipeDirection direction) {
    if (_isSwiping) return;
    Swipe(direction).Forget();
}

Engine::Task<void> GameController::Swipe(GameSwipeDirection direction) {
    // Stays set across the wait below. A stroke along a screen axis sends two directions, and this
    // flag is what drops the second.
    _isSwiping = true;
    bool anyShift = false;
    bool anyMerge = false;
    _gameUnitMap.ShiftUnits(direction, anyShift, anyMerge);

    // The check comes before the spawn, so a board blocked by this turn's spawn is reported on the
    // next swipe. Saving no units makes the next load start a new board. The turn ends here
    // without a spawn, a counted step or a Step event.
    if (!_gameUnitMap.CanShift()) {
        _gameEvents.FullMap.Raise();
        if (_gameDataController) _gameDataController->SaveUnits(std::nullopt);
        _isSwiping = false;
        co_return;
    }

    co_await Engine::WaitUntil([this] { return _gameUnitViewController.IsReady(); }, _lifetime.Token());

    // Counts merging turns in a row; one turn without a merge starts again from 0. It must be
    // settled before UpdateTotalScore, which scales the gain by it.
    if (anyMerge) {
        ++_comboMerge;
        _hintController.ShowCombo(_comboMerge);
        _audioSystem.PlaySound(Sound::UnitMerge);
    } else {
        _comboMerge = 0;
    }

    // A swipe that moved nothing spawns nothing, though it still counts as a step. The test for an
    // empty table keeps GetNextScore's precondition.
    if (anyShift) {
        if (const auto& table = _gameSettingHolder.Config().SpawnUnitSetting; !table.empty())
            SpawnOnFreeCell(_gameUnitMap, GetNextScore(table));
        _vibrationSystem.Vibrate(VibrationType::Shift);
        _audioSystem.PlaySound(Sound::UnitShift);
        ++_countShifts;
    } else {
        _vibrationSystem.Vibrate(VibrationType::NotShift);
    }

    SaveGameData();
    UpdateTotalScore();
    // Cleared before Step is raised, so a listener that starts a swipe from the event is not
    // ignored.
    _isSwiping = false;
    ++_countSteps;
    _gameEvents.Step.Raise();
}

// Entries are tried in order, each with a fresh draw, and the last one is the fallback whose
// percentage is not read. With 60, 50 and a third entry, the chances are about 60, 20 (half of the
// remaining 40) and 20 percent.
int GameController::GetNextScore(const std::vector<SpawnUnitSetting>& table) {
    for (std::size_t i = 0; i + 1 < table.size(); ++i)
        if (Engine::Random::Range(0.0f, 100.0f) <= table[i].percentageSpawn) return table[i].value;
    return table.back().value;
}

void GameController::UpdateTotalScore() {
    // Widened to 64 bits before subtracting, so the difference of two int scores cannot overflow.
    const std::int64_t delta = std::int64_t{_gameUnitMap.GetTotalScore()} - _gameUnitMap.PrevMapScore;
    if (delta == 0) return;
    _totalScoreHolder.TotalScore = GameUtil::ClampScore(_totalScoreHolder.TotalScore + ScoreGain(delta, _comboMerge));
    _gameEvents.UpdateTotalScoreEvent.Raise();
}

// A combo counts from the second merging turn on: a delta of 10 gives 10 at combo 1, 30 at combo 2
// and 40 at combo 3.
std::int64_t GameController::ScoreGain(std::int64_t delta, int comboMerge) {
    return delta + (comboMerge >= 2 ? comboMerge * delta : 0);
}

void GameController::SaveGameData() {
    if (!_gameDataController) return;
    std::vector<GameUnitData> units;
    units.reserve(_gameUnitMap.Units().Count());
    _gameUnitMap.Units().ForEach([&units](const Cell&, const GameUnitData& unit) { units.push_back(unit); });
    _gameDataController->SaveUnits(std::move(units));
}

void GameController::StoreOperatedBoard() {
    if (!_gameDataController) return;
    // The changed board goes into the data first, so the store that follows includes it.
    SaveGameData();
    _gameDataController->StoreWithOwed();
}

// Does not reserve the board. The operations rely on having no further wait after this one, so
// that no swipe can come between their steps.
Engine::Task<void> GameController::WaitForTurnEnd() {
    co_await Engine::WaitUntil([this] { return !_isSwiping; }, _lifetime.Token());
}

void GameController::Undo() {
    UndoTask().Forget();
}
void GameController::DestroyRandom(int amount) {
    DestroyRandomTask(amount).Forget();
}
void GameController::RandomPlacing() {
    RandomPlacingTask().Forget();
}
void GameController::DestroyByValue(int value) {
    DestroyByValueTask(value).Forget();
}

Engine::Task<void> GameController::UndoTask() {
    co_await WaitForTurnEnd();
    _gameUnitMap.Undo();
    --_countSteps;
    UpdateTotalScore();
    StoreOperatedBoard();
}

Engine::Task<void> GameController::DestroyRandomTask(int amount) {
    co_await WaitForTurnEnd();
    // With two units or fewer the board is left alone, and returning here also skips the save and
    // the store.
    if (_gameUnitMap.Units().Count() <= 2) co_return;
    // An amount of 0 stands for two units.
    int left = amount == 0 ? 2 : amount;
    std::vector<Cell> picked;
    _gameUnitMap.Units().ForEach([&](const Cell& cell, const GameUnitData& unit) {
        if (left-- > 0 && !unit.HasAttribute(GameUnitAttribute::IsChained) && unit.Score >= 1) picked.push_back(cell);
    });
    // The cells are collected first, since removing units inside ForEach would change the map
    // while it is walked.
    for (const Cell cell : picked) _gameUnitMap.Remove(cell, true);
    UpdateTotalScore();
    StoreOperatedBoard();
}

Engine::Task<void> GameController::RandomPlacingTask() {
    co_await WaitForTurnEnd();
    _gameUnitMap.RandomPlacing();
    StoreOperatedBoard();
}

Engine::Task<void> GameController::DestroyByValueTask(int value) {
    co_await WaitForTurnEnd();
    _gameUnitMap.RemoveByValue(value);
    UpdateTotalScore();
    StoreOperatedBoard();
}

Engine::Task<bool> GameController::DestroyChoose(Engine::WeakRef<const GameUnitView> view) {
    co_await WaitForTurnEnd();
    if (!view) throw std::invalid_argument(GoneViewMessage);
    // The cell is looked up only after the wait, because the running turn may have moved the unit.
    const Cell cell = _gameUnitViewController.GetGameUnitView(*view);
    GameUnitData unit;
    bool destroyed = false;
    // False goes back to the caller when the cell holds no unit or one without a positive score;
    // the board then stays as it was.
    if (_gameUnitMap.GetUnitByCell(cell, unit) && unit.Score > 0) {
        _gameUnitMap.Remove(cell, true);
        destroyed = true;
    }
    UpdateTotalScore();
    SaveGameData();
    co_return destroyed;
}

Engine::Task<bool> GameController::IncreaseBuildValue(Engine::WeakRef<const GameUnitView> view) {
    co_await WaitForTurnEnd();
    if (!view) throw std::invalid_argument(GoneViewMessage);
    const Cell cell = _gameUnitViewController.GetGameUnitView(*view);
    GameUnitData unit;
    // The tests run left to right, so the map is asked to increase only a unit with a positive
    // score, and its own refusal also yields false.
    const bool increased =
        _gameUnitMap.GetUnitByCell(cell, unit) && unit.Score > 0 && _gameUnitMap.IncreaseBuildValue(cell);
    UpdateTotalScore();
    SaveGameData();
    co_return increased;
}

}  // namespace Core::Game
