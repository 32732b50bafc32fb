#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "src/board/GameSwipeDirection.h"
#include "src/board/GameUnitData.h"
#include "src/board/SpawnUnitSetting.h"

namespace Core::Audio {
class AudioSystem;
}
namespace Core::Vibration {
class IVibrationSystem;
}

namespace Core::Game {

struct GameConfig;
class GameEvents;
class GameSettingHolder;
class GameSwipeController;
class GameUnitMap;
class GameUnitView;
class GameUnitViewController;
class HintController;
class IGameDataController;
class TotalScoreHolder;

// The game loop of both game scenes: loads the board, runs one turn per swipe and offers the board operations.
class GameController {
public:
    // gameDataController is null in the mission scene, which neither resumes nor saves its board.
    GameController(GameSwipeController& gameSwipeController, GameSettingHolder& gameSettingHolder,
                   GameUnitMap& gameUnitMap, GameUnitViewController& gameUnitViewController,
                   TotalScoreHolder& totalScoreHolder, IGameDataController* gameDataController,
                   Vibration::IVibrationSystem& vibrationSystem, Audio::AudioSystem& audioSystem,
                   GameEvents& gameEvents, HintController& hintController);
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;
    ~GameController();

    void Initialize();
    // Ignored while a turn runs.
    void OnSwipe(GameSwipeDirection direction);

    // The board operations wait for a running turn to end; none of them counts as a turn. Each saves the board it
    // changed: the ones that act at once store it there with the stock spent on them; a chosen unit's operation
    // leaves the store to its caller, who pays only once the result is known.
    void Undo();
    void DestroyRandom(int amount);
    void RandomPlacing();
    void DestroyByValue(int value);
    // The chosen view is held weakly: a view gone by the end of the running turn destroys or raises nothing.
    Engine::Task<bool> DestroyChoose(Engine::WeakRef<const GameUnitView> view);
    Engine::Task<bool> IncreaseBuildValue(Engine::WeakRef<const GameUnitView> view);

    // The turn's own rules, shared with the tools that play boards without a scene.
    // Fills a new board: the preset units when there are any, else the start table's draws.
    static void SpawnOnNewGame(GameUnitMap& gameUnitMap, const GameConfig& config);
    // A spawn that finds the board full places nothing.
    static void SpawnOnFreeCell(GameUnitMap& gameUnitMap, int score);
    // The value of the unit a turn spawns, drawn from a non-empty spawn table.
    static int GetNextScore(const std::vector<SpawnUnitSetting>& table);
    // What a change of the board's worth adds to the total score, the combo of merging turns included.
    static std::int64_t ScoreGain(std::int64_t delta, int comboMerge);

    int CountSteps() const { return _countSteps; }
    int CountShifts() const { return _countShifts; }
    int ComboMerge() const { return _comboMerge; }

private:
    void LoadGame();
    void SpawnPrevGame(const std::vector<GameUnitData>& units);
    Engine::Task<void> Swipe(GameSwipeDirection direction);
    void UpdateTotalScore();
    void SaveGameData();
    void StoreOperatedBoard();
    Engine::Task<void> WaitForTurnEnd();
    Engine::Task<void> UndoTask();
    Engine::Task<void> DestroyRandomTask(int amount);
    Engine::Task<void> RandomPlacingTask();
    Engine::Task<void> DestroyByValueTask(int value);

    int _countSteps = 0;
    int _countShifts = 0;
    int _comboMerge = 0;
    GameSwipeController& _gameSwipeController;
    GameSettingHolder& _gameSettingHolder;
    GameUnitMap& _gameUnitMap;
    GameUnitViewController& _gameUnitViewController;
    TotalScoreHolder& _totalScoreHolder;
    IGameDataController* _gameDataController;
    Vibration::IVibrationSystem& _vibrationSystem;
    Audio::AudioSystem& _audioSystem;
    GameEvents& _gameEvents;
    HintController& _hintController;
    bool _isSwiping = false;
    Engine::ScopedSubscription _swipeSubscription;
    // Ends the waits of turns and operations still pending when the controller goes with its scene.
    Engine::CancellationTokenSource _lifetime;
};

}  // namespace Core::Game
