/*
 * Leads the player through a mission's tutorial steps on an overlay taken from the view pool.
 * NextStep shows a step and arms its wait; the swipe or tap that ends the wait calls NextStep
 * again, until the steps run out or the player skips. The step index and the skip flag are shared
 * by these paths, and only NextStep moves the index. Overlay and arrow are held weakly, so each
 * use checks that they still exist.
 */
#include "src/modes/MissionTutorialController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Yield.h"
#include "src/ads/AdScreenView.h"
#include "src/board/GameSwipeController.h"
#include "src/frame/Const.h"
#include "src/frame/ViewPool.h"
#include "src/modes/MissionTutorialView.h"

namespace Core::Game::Mission {

MissionTutorialController::MissionTutorialController(Views::ViewPool& viewPool,
                                                     GameSwipeController& gameSwipeController)
    : _viewPool(viewPool), _gameSwipeController(gameSwipeController) {}

void MissionTutorialController::SetAdScreen(const AdsSystem::AdScreenView& adScreen) {
    _adScreen = &adScreen;
}

void MissionTutorialController::ShowTutorial(const TutorialMissionData& data) {
    _data = data;
    auto* view = _viewPool.Pop<MissionTutorialView>(Const::MissionTutorialView);
    if (!view) throw std::logic_error(std::string("The pooled view ") + Const::MissionTutorialView + " is no overlay");
    _missionTutorialView = view;
    // Subscribed before the first step is shown, as that step may already offer the skip button.
    _onSkip = view->SkipEvent.Subscribe([this] { OnSkipTutorial(); });
    // The overlay is a screen canvas: it needs no camera of its own to lie over the board.
    NextStep();
}

void MissionTutorialController::NextStep() {
    // A tap wait still running when the player skips is not cancelled; it ends up here and must
    // not show another step.
    if (_isSkip) return;
    // The size is cast before the subtraction: without steps the bound is -1, where an unsigned
    // one would wrap to a huge number. With three steps, index 2 is the last and the next call
    // hides the overlay.
    if (_currentStepIndex >= static_cast<int>(_data.steps.size()) - 1) {
        HideTutorial();
        return;
    }
    ++_currentStepIndex;
    const StepData& step = CurrentStepData();
    if (auto* view = _missionTutorialView.Get()) {
        view->SetDescription(step.key);
        view->SetActiveSkipButton(step.canSkip);
    }
    ShowArrow(!step.arrowView.empty());
    WaitActionStep();
}

// Gives back the previous step's arrow first, so at most one is shown. It reads the current step,
// so the index must have moved already.
void MissionTutorialController::ShowArrow(bool show) {
    if (Views::View* arrow = _arrowView.Get()) {
        if (arrow->Push) arrow->Push();
    }
    _arrowView = {};
    if (!show) return;
    auto* overlay = _missionTutorialView.Get();
    _arrowView = _viewPool.Pop<Views::View>(CurrentStepData().arrowView, overlay ? &overlay->transform() : nullptr);
}

void MissionTutorialController::WaitActionStep() {
    switch (CurrentStepData().actionType) {
        // Nothing is awaited here, so only a skip can end such a step.
        case ActionType::None:
            Engine::Log::Error("Action is none!");
            return;
        case ActionType::Swipe:
            _onSwipe = _gameSwipeController.OnSwipe.Subscribe(
                [this](GameSwipeDirection direction) { OnSwipeAction(direction); });
            return;
        case ActionType::TapOnScreen:
            // The task is let go and may outlast the controller, so it gets a weak reference and
            // tests it after every yield.
            CheckTouchOnScreen(Engine::WeakRef<MissionTutorialController>(this)).Forget();
            return;
    }
    throw std::out_of_range("Unknown tutorial action " +
                            std::to_string(static_cast<int>(CurrentStepData().actionType)));
}

// Looks once a frame, from the next update step on; a finger already down ends the step at the first look.
Engine::Task<> MissionTutorialController::CheckTouchOnScreen(Engine::WeakRef<MissionTutorialController> self) {
    while (true) {
        co_await Engine::Yield();
        if (!self) co_return;
        if (self->HasSceneTouch()) break;
    }
    self->NextStep();
}

// The tap that closes an ad over the board, or any touch on it, is the ad's: the step waits for one on the game.
bool MissionTutorialController::HasSceneTouch() const {
    const AdsSystem::AdScreenView* ad = _adScreen.Get();
    const std::vector<Engine::Touch>& touches = Engine::Input::touches();
    // One finger on the game is enough, even while another rests on the ad.
    return std::any_of(touches.begin(), touches.end(),
                       [ad](const Engine::Touch& touch) { return !ad || !ad->OwnsTouch(touch.fingerId); });
}

void MissionTutorialController::OnSwipeAction(GameSwipeDirection) {
    // Reset comes before NextStep, which may subscribe for another swipe step; the other way
    // round, that new subscription would be dropped.
    _onSwipe.Reset();
    NextStep();
}

void MissionTutorialController::OnSkipTutorial() {
    _onSkip.Reset();
    _onSwipe.Reset();
    _isSkip = true;
    HideTutorial();
}

// Does nothing once the overlay is gone, so a repeated call is harmless.
void MissionTutorialController::HideTutorial() {
    auto* view = _missionTutorialView.Get();
    if (!view) return;
    // An arrow still shown goes with the overlay, as its child.
    if (view->Push) view->Push();
    _missionTutorialView = {};
}

const StepData& MissionTutorialController::CurrentStepData() const {
    // A negative index turns into a huge one in the cast, so at() throws for it too.
    return _data.steps.at(static_cast<std::size_t>(_currentStepIndex));
}

}  // namespace Core::Game::Mission
