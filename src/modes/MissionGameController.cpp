/*
 * Drives one mission from the board's Init event to its win or loss. Init reads the setting,
 * starts the goals and then the limits, and opens the entrance window; from there control returns
 * through events. A finished goal may lead to Finish, a spent limit to Finish or Fail, and a full
 * board to Fail. The tutorial wait and the win sequence are coroutines that run on after their
 * callers return, so both are tied to `_lifetime`, which Dispose and the destructor cancel.
 */
#include "src/modes/MissionGameController.h"

#include "src/modes/MissionLaunchCount.h"

#include <any>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/WaitUntil.h"
#include "src/analytics/DesignAnalytics.h"
#include "src/analytics/ProgressAnalytics.h"
#include "src/board/BoosterController.h"
#include "src/board/GameEvents.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameSwipeController.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/BaseWindow.h"
#include "src/frame/IWindowHandler.h"
#include "src/meta/GemDataHolder.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionCompleteWindow.h"
#include "src/modes/MissionDataHolder.h"
#include "src/modes/MissionFailWindowOpenData.h"
#include "src/modes/MissionInterstitialShower.h"
#include "src/modes/MissionPanelView.h"
#include "src/modes/MissionStars.h"
#include "src/modes/MissionTutorialController.h"

namespace Core::Game::Mission {

using WindowSystem::WindowType;

MissionGameController::MissionGameController(
    GameSettingHolder& gameSettingHolder, MissionGameFactory::Factory& missionGameFactory,
    IWindowHandler& windowHandler, MissionDataHolder& missionDataHolder, MissionPanelView& missionPanelView,
    GameEvents& gameEvents, Boosters::BoosterController& boosterController, GameSwipeController& gameSwipeController,
    Audio::AudioSystem& audioSystem, LimitationMissionFactory::Factory& limitationFactory,
    MissionInterstitialShower& missionInterstitialShower, MissionTutorialController& missionTutorialController,
    Gem::GemDataHolder& gemDataHolder, MissionLaunchCount& countLaunch)
    : _gameSettingHolder(gameSettingHolder),
      _missionGameFactory(missionGameFactory),
      _windowHandler(windowHandler),
      _missionDataHolder(missionDataHolder),
      _missionPanelView(missionPanelView),
      _gameEvents(gameEvents),
      _boosterController(boosterController),
      _gameSwipeController(gameSwipeController),
      _audioSystem(audioSystem),
      _limitationFactory(limitationFactory),
      _missionInterstitialShower(missionInterstitialShower),
      _missionTutorialController(missionTutorialController),
      _gemDataHolder(gemDataHolder),
      _countLaunch(countLaunch) {
    // The start sequence is fire-and-forget: an entry it cannot make ends it there, logged, and the board's own
    // Init notification goes on.
    _onInit = _gameEvents.Init.Subscribe([this] {
        try {
            Init();
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
    });
}

MissionGameController::~MissionGameController() {
    // Covers a controller destroyed without Dispose: a cancelled wait answers false, and its
    // coroutine returns before it touches a member again.
    _lifetime.Cancel();
}

void MissionGameController::Init() {
    _onFullMap = _gameEvents.FullMap.Subscribe([this] { OnFullMap(); });
    _onUseBooster = _boosterController.OnUseBooster.Subscribe([this](BoosterType type) { OnUseBooster(type); });
    _setting = std::dynamic_pointer_cast<const GameMissionSetting>(_gameSettingHolder.Setting());
    // The cast gives null both for no setting and for a setting of another mode. The throw stops
    // the start before any goal or window is made, and the handler in the constructor logs it.
    if (!_setting) throw std::logic_error("The mission scene was loaded without a mission");
    _numberMission = _missionDataHolder.GetNumberMission(_setting);
    _missionPanelView.Init(_numberMission);
    CreateMissions();
    CreateLimits();
    // The callback is wrapped as std::function<void()> before it goes into the std::any, because
    // any_cast matches the exact type and a bare lambda would have a type of its own.
    _windowHandler.ShowWindow(WindowType::MissionEntranceTaskWindow,
                              {std::any(std::function<void()>([this] { OnEntranceClosed(); }))});
    // Comes after ShowWindow, since the tutorial looks the entrance window up in order to wait for
    // its closing.
    if (_setting->tutorialMissionData) ShowTutorial();
    _audioSystem.PlayMusic(Audio::Theme::MissionGameBackgroundTheme);
}

// Tasks subscribe to the board before any limitation does, so every turn reaches the goals first.
void MissionGameController::CreateMissions() {
    for (const TaskTargetData& entry : _setting->Tasks) {
        std::unique_ptr<Interfaces::IMissionGame> task = _missionGameFactory.Create(entry.type);
        // A subscription and its goal are pushed in pairs, so `_onFinishMission[i]` belongs to
        // `_missions[i]`. OnFinishMission relies on that shared index.
        _onFinishMission.push_back(
            task->OnFinish().Subscribe([this](Interfaces::IMissionGame& done) { OnFinishMission(done); }));
        _missions.push_back(std::move(task));
        _missions.back()->Init(entry);
        _missions.back()->Start();
    }
    _simpleTimer.Start();
    Analytics::ProgressAnalytics::StartMission(_numberMission);
}

void MissionGameController::CreateLimits() {
    // The vector has its full size before the loop, so the slots of limits still to be made are
    // null. That is why the loops over `_limits` test each pointer.
    _limits.resize(_setting->LimitationsData.size());
    for (std::size_t i = 0; i < _setting->LimitationsData.size(); ++i) {
        const TaskLimitationData& entry = _setting->LimitationsData[i];
        std::unique_ptr<Interfaces::IMissionLimitation> limit = _limitationFactory.Create(entry.Type);
        limit->Init(entry);
        _onFailMission.push_back(
            limit->OnFail().Subscribe([this](Interfaces::IMissionLimitation& failed) { OnFailMission(failed); }));
        // The move below leaves `limit` null, so the reference is what Start is called through.
        // The limit is stored first, so one that fails inside Start is already in `_limits` if
        // that leads to Finish.
        Interfaces::IMissionLimitation& started = *limit;
        _limits[i] = std::move(limit);
        started.Start();
    }
}

void MissionGameController::OnEntranceClosed() {
    // The shower gets the launch count as it stood before this entrance; swapping the two calls
    // would hand it the changed count.
    _missionInterstitialShower.CheckShowInterstitial(_countLaunch.Value(), _numberMission);
    _countLaunch.Add();
}

void MissionGameController::ShowTutorial() {
    WaitEntranceAndShowTutorial().Forget();
}

Engine::Task<> MissionGameController::WaitEntranceAndShowTutorial() {
    const Engine::CancellationToken token = _lifetime.Token();
    const auto* entrance = _windowHandler.GetWindow<WindowSystem::BaseWindow>(WindowType::MissionEntranceTaskWindow);
    // The window may be destroyed during the wait, so it is watched weakly. A window that is gone,
    // or was not found at all, counts as closed.
    const Engine::WeakRef<const WindowSystem::BaseWindow> window(entrance);
    // Named before it is awaited: GCC 12 destroys an awaited temporary that owns something twice.
    auto closed = Engine::WaitUntilOrCancelled([window] { return !window || !window->IsOpen(); }, token);
    // False means the lifetime was cancelled and the controller may no longer exist, so nothing of
    // it may be used past this point.
    if (!co_await closed) co_return;
    _missionTutorialController.ShowTutorial(*_setting->tutorialMissionData);
}

void MissionGameController::OnFinishMission(Interfaces::IMissionGame& missionGame) {
    // Only the finished goal's subscription is dropped, so it cannot report twice while the other
    // goals are still heard.
    for (std::size_t i = 0; i < _missions.size(); ++i)
        if (_missions[i].get() == &missionGame) _onFinishMission[i].Reset();
    if (CheckFinishMissions()) Finish();
}

bool MissionGameController::CheckFinishMissions() const {
    // With an empty goal list the loop does not run and the answer is true.
    for (const auto& task : _missions)
        if (!task->IsFinished()) return false;
    return true;
}

void MissionGameController::Finish() {
    // Raised before the limits are finished, so a limit that reports a failure on the way is
    // turned away in OnFailMission.
    _isFinishedMission = true;
    for (const auto& limit : _limits)
        if (limit) limit->Finish();
    // Taken after the limits are finished, so the stars rest on what was left at the win.
    const int stars = CalcStars();
    _simpleTimer.Finish();
    // Recorded before the sequence begins: leaving the scene during its waits loses the complete
    // window and the analytics report, but not the stars or gems.
    const int previous = _missionDataHolder.RecordWin(*_setting, stars, _gemDataHolder);
    _gameSwipeController.EnableSwipe = false;
    FinishSequence(previous, stars).Forget();
}

Engine::Task<> MissionGameController::FinishSequence(int previous, int stars) {
    const Engine::CancellationToken token = _lifetime.Token();
    // The second wait starts when the first ends, so on the delay's clock the panel completes at
    // 800 and the window opens at 2800.
    auto fireworks = Engine::DelayOrCancelled(800, Engine::DelayType::Game, token);
    if (!co_await fireworks) co_return;
    _missionPanelView.Complete();
    _audioSystem.SetThemeOff(2.0f);
    auto window = Engine::DelayOrCancelled(2000, Engine::DelayType::Game, token);
    if (!co_await window) co_return;
    // The previous best goes first and the new stars second; both are plain ints, so a swap would
    // compile unnoticed.
    _windowHandler.ShowWindow(WindowType::MissionCompleteWindow, {std::any(std::pair<int, int>(previous, stars))});
    Engine::Analytics::CustomFields limits;
    for (const auto& limit : _limits)
        if (limit) limits[LimitationTypeName(limit->Type())] = limit->LeftTargetValue();
    Analytics::ProgressAnalytics::CompleteMission(_numberMission, static_cast<int>(_simpleTimer.CurrentTime()), stars,
                                                  limits);
}

int MissionGameController::CalcStars() const {
    std::vector<MissionStars::Limit> limits;
    // Each limit gives what is left and then its target: 5 left of 20 becomes {5, 20}. A mission
    // without limits passes an empty list.
    for (const auto& limit : _limits)
        if (limit) limits.push_back({limit->LeftTargetValue(), limit->TargetValue()});
    return MissionStars::For(limits);
}

void MissionGameController::OnFailMission(Interfaces::IMissionLimitation&) {
    // Every limit is silenced at the first failure, so a second one running out later opens no
    // further fail window.
    for (auto& subscription : _onFailMission) subscription.Reset();
    if (_isFinishedMission) return;
    // A limit that runs out when all goals already stand finished makes a win, not a loss.
    if (CheckFinishMissions()) {
        Finish();
        return;
    }
    _windowHandler.ShowWindow(WindowType::MissionFailWindow,
                              {std::any(MissionFailWindowOpenData{FailType::FailMission})});
    Fail();
}

void MissionGameController::OnFullMap() {
    // The FullMap subscription is kept, unlike those of the limits: a continue frees units and
    // play goes on, so the board can fill up again and must open the window again.
    _windowHandler.ShowWindow(WindowType::MissionFailWindow, {std::any(MissionFailWindowOpenData{FailType::FullMap})});
    Fail();
}

void MissionGameController::Fail() {
    _simpleTimer.Finish();
    Analytics::ProgressAnalytics::FailMission(_numberMission, static_cast<int>(_simpleTimer.CurrentTime()));
}

void MissionGameController::OnUseBooster(BoosterType boosterType) {
    Analytics::DesignAnalytics::UseBoosterOnMission(boosterType, _numberMission);
}

// The goals and limits are not stopped here: they end with the scene's objects.
void MissionGameController::Dispose() {
    _lifetime.Cancel();
    for (auto& subscription : _onFailMission) subscription.Reset();
    _onInit.Reset();
    _onFullMap.Reset();
    _onUseBooster.Reset();
}

}  // namespace Core::Game::Mission
