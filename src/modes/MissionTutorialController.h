#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/tasks/Task.h"
#include "src/modes/TutorialMissionData.h"

namespace Views {
class View;
class ViewPool;
}  // namespace Views

namespace Core::AdsSystem {
class AdScreenView;
}
namespace Core::Game {
class GameSwipeController;
enum class GameSwipeDirection : int;
}  // namespace Core::Game

namespace Core::Game::Mission {

class MissionTutorialView;

// Plays a mission's tutorial steps one after another in an overlay over the board: each step shows its text and
// perhaps an arrow, and ends by a swipe or by a touch anywhere. It only shows and waits; the board goes on playing
// under it, so the swipe that ends a step also moves the board.
class MissionTutorialController : public Engine::Liveness {
public:
    MissionTutorialController(Views::ViewPool& viewPool, GameSwipeController& gameSwipeController);
    MissionTutorialController(const MissionTutorialController&) = delete;
    MissionTutorialController& operator=(const MissionTutorialController&) = delete;

    // The scene's full-screen ad view: a touch that belongs to an ad ends no step.
    void SetAdScreen(const AdsSystem::AdScreenView& adScreen);
    // At most once per mission play.
    void ShowTutorial(const TutorialMissionData& data);
    void NextStep();
    void ShowArrow(bool show);
    void WaitActionStep();
    void OnSwipeAction(GameSwipeDirection direction);
    void OnSkipTutorial();
    void HideTutorial();

    const StepData& CurrentStepData() const;
    int CurrentStepIndex() const { return _currentStepIndex; }
    bool IsSkip() const { return _isSkip; }
    // The overlay while it is shown, else null.
    MissionTutorialView* TutorialView() const { return _missionTutorialView.Get(); }
    Views::View* ArrowView() const { return _arrowView.Get(); }

private:
    static Engine::Task<> CheckTouchOnScreen(Engine::WeakRef<MissionTutorialController> self);
    bool HasSceneTouch() const;

    Views::ViewPool& _viewPool;
    GameSwipeController& _gameSwipeController;
    TutorialMissionData _data;
    Engine::WeakRef<MissionTutorialView> _missionTutorialView;
    Engine::WeakRef<Views::View> _arrowView;
    Engine::WeakRef<const AdsSystem::AdScreenView> _adScreen;
    int _currentStepIndex = -1;
    bool _isSkip = false;
    Engine::ScopedSubscription _onSkip;
    Engine::ScopedSubscription _onSwipe;
};

}  // namespace Core::Game::Mission
