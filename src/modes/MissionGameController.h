#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/di/IDisposable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "src/extensions/SimpleTimer.h"
#include "src/modes/IMissionGame.h"
#include "src/modes/IMissionLimitation.h"
#include "src/modes/LimitationMissionFactory.h"
#include "src/modes/MissionGameFactory.h"

class IWindowHandler;

namespace Core::Audio {
class AudioSystem;
}

namespace Core::Gem {
class GemDataHolder;
}

namespace Core::Game {
class GameEvents;
class GameSettingHolder;
class GameSwipeController;
enum class BoosterType : int;
}  // namespace Core::Game

namespace Core::Game::Boosters {
class BoosterController;
}

namespace Core::Game::Mission {

class GameMissionSetting;
class MissionDataHolder;
class MissionInterstitialShower;
class MissionLaunchCount;
class MissionPanelView;
class MissionTutorialController;

// One mission run: starts it when the board is ready, wins it when every goal is reached, fails it when a limit is
// used up or the board is full. The outcome reaches the player through the window service: MissionCompleteWindow
// opens with a std::pair<int, int> (previous best, new stars), MissionFailWindow with a MissionFailWindowOpenData.
// The win's gems are paid with its stars at the winning swipe; the complete window shows them.
class MissionGameController final : public Engine::IDisposable, public Engine::Liveness {
public:
    MissionGameController(GameSettingHolder& gameSettingHolder, MissionGameFactory::Factory& missionGameFactory,
                          IWindowHandler& windowHandler, MissionDataHolder& missionDataHolder,
                          MissionPanelView& missionPanelView, GameEvents& gameEvents,
                          Boosters::BoosterController& boosterController, GameSwipeController& gameSwipeController,
                          Audio::AudioSystem& audioSystem, LimitationMissionFactory::Factory& limitationFactory,
                          MissionInterstitialShower& missionInterstitialShower,
                          MissionTutorialController& missionTutorialController, Gem::GemDataHolder& gemDataHolder,
                          MissionLaunchCount& countLaunch);
    MissionGameController(const MissionGameController&) = delete;
    MissionGameController& operator=(const MissionGameController&) = delete;
    ~MissionGameController() override;

    // The start sequence, run when the board raises Init.
    void Init();
    bool CheckFinishMissions() const;
    // 1 to 3 stars from what the limits have left.
    int CalcStars() const;
    void Dispose() override;

    int NumberMission() const { return _numberMission; }
    bool IsFinishedMission() const { return _isFinishedMission; }
    const Common::SimpleTimer& Stopwatch() const { return _simpleTimer; }
    const std::vector<std::unique_ptr<Interfaces::IMissionGame>>& Missions() const { return _missions; }
    const std::vector<std::unique_ptr<Interfaces::IMissionLimitation>>& Limits() const { return _limits; }

private:
    void CreateMissions();
    void CreateLimits();
    void ShowTutorial();
    Engine::Task<> WaitEntranceAndShowTutorial();
    void OnFinishMission(Interfaces::IMissionGame& missionGame);
    void Finish();
    Engine::Task<> FinishSequence(int previous, int stars);
    void OnFailMission(Interfaces::IMissionLimitation& limit);
    void OnFullMap();
    void Fail();
    void OnUseBooster(BoosterType boosterType);
    void OnEntranceClosed();

    GameSettingHolder& _gameSettingHolder;
    MissionGameFactory::Factory& _missionGameFactory;
    IWindowHandler& _windowHandler;
    MissionDataHolder& _missionDataHolder;
    MissionPanelView& _missionPanelView;
    GameEvents& _gameEvents;
    Boosters::BoosterController& _boosterController;
    GameSwipeController& _gameSwipeController;
    Audio::AudioSystem& _audioSystem;
    LimitationMissionFactory::Factory& _limitationFactory;
    MissionInterstitialShower& _missionInterstitialShower;
    MissionTutorialController& _missionTutorialController;
    Gem::GemDataHolder& _gemDataHolder;
    MissionLaunchCount& _countLaunch;

    std::shared_ptr<const GameMissionSetting> _setting;
    Common::SimpleTimer _simpleTimer;
    int _numberMission = -1;
    bool _isFinishedMission = false;
    std::vector<std::unique_ptr<Interfaces::IMissionGame>> _missions;
    std::vector<std::unique_ptr<Interfaces::IMissionLimitation>> _limits;

    // Cancelled when the scene ends, so the waits of the win and of the tutorial never resume into it.
    Engine::CancellationTokenSource _lifetime;
    Engine::ScopedSubscription _onInit;
    Engine::ScopedSubscription _onFullMap;
    Engine::ScopedSubscription _onUseBooster;
    std::vector<Engine::ScopedSubscription> _onFinishMission;
    std::vector<Engine::ScopedSubscription> _onFailMission;
};

}  // namespace Core::Game::Mission
