/*
 * Runs the build goal: on a Step event it takes the matching units off the board, counts them and
 * finishes once the amount is reached. Init prepares the icon and stores the data, Start
 * subscribes and Dispose unsubscribes. Board and count change at once, while a copy of the unit
 * flies to the icon as a tween and updates the text only on landing. The tween callbacks may run
 * after the goal is finished or gone, so they check weak references and a liveness token.
 */
#include "src/modes/BuildValueTask.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/board/GameEvents.h"
#include "src/board/GameUnitMap.h"
#include "src/board/GameUnitView.h"
#include "src/board/GameUnitViewController.h"
#include "src/board/GameUnitViewFactory.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/Const.h"
#include "src/modes/BuildTaskProgressIcon.h"
#include "src/modes/MissionPanelView.h"

namespace Core::Game::Mission::ConcreteTasks {

BuildValueTask::BuildValueTask(GameUnitMap& gameUnitMap, MissionPanelView& missionPanelView, GameEvents& gameEvents,
                               GameUnitViewController& gameUnitViewController, Engine::DiContainer& container,
                               Audio::AudioSystem& audioSystem)
    : _gameUnitMap(gameUnitMap),
      _missionPanelView(missionPanelView),
      _gameEvents(gameEvents),
      _gameUnitViewController(gameUnitViewController),
      _container(container),
      _audioSystem(audioSystem) {}

void BuildValueTask::Init(const TaskTargetData& data) {
    auto& view = _missionPanelView.ShowTaskView<ProgressIcon::BuildTaskProgressIcon>(TaskType::Build);
    _view = &view;
    view.UpdateBuildValue("- " + std::to_string(data.targetValue));
    view.UpdateCurrentValue("x" + std::to_string(data.amount));
    BaseTask::Init(data);
}

void BuildValueTask::Start() {
    _onStep = _gameEvents.Step.Subscribe([this] { OnStep(); });
}

void BuildValueTask::Dispose() {
    _onStep.Reset();
}

// Every unit of the value made by the player goes, also beyond the amount; spawned ones stay, even when they move.
void BuildValueTask::OnStep() {
    // The loop walks a list taken beforehand, because Remove changes the board's units while it
    // runs.
    const auto units = _gameUnitMap.Units().ToList();
    for (const auto& [cell, unit] : units) {
        if (unit.Score != _taskData.targetValue || unit.HasAttribute(GameUnitAttribute::FromSpawn)) continue;
        // The flight has to start before Remove, since it looks up the unit's view by its cell.
        ShowTargetComplete(cell);
        _gameUnitMap.Remove(cell, true);
        ++_completeCount;
    }
    // One step can take more than is still wanted: with an amount of 3 and 2 already counted, two
    // matches give 4, hence the comparison with >=.
    if (_completeCount >= _taskData.amount) Finish();
}

// A copy of the taken unit shrinks and jumps to the goal's icon; the icon counts it when it lands.
void BuildValueTask::ShowTargetComplete(Cell cell) {
    const GameUnitView& original = _gameUnitViewController.GetGameUnitView(cell);
    GameUnitView& copy = _container.Resolve<GameUnitViewFactory>()->Create(original.Data());
    Engine::Transform& flying = copy.transform();
    // Without a parent, the local scale tweened below is also the copy's scale in the world.
    flying.SetParent(nullptr);
    flying.SetPosition(original.transform().position());
    // With the animator gone and the sprite back at scale one, nothing is left to work against the
    // tweens.
    if (auto* animator = copy.animator.Get()) Engine::GameObject::Destroy(animator);
    if (auto* sprite = copy.view.Get()) sprite->transform().SetLocalScale(Engine::Vector3::One());
    copy.SetViewSorting(Const::UiLayer, 999);

    // The copy's own place is the fallback target, so without an icon or a camera it jumps on the
    // spot. Otherwise the icon's position is taken as a screen point and converted, and z is set
    // to 0 to drop the depth that the conversion brings.
    Engine::Vector3 target = flying.position();
    if (auto* icon = _view.Get(); icon && Engine::Camera::main()) {
        target = Engine::Camera::main()->ScreenToWorldPoint(icon->transform().position());
        target.z = 0.0f;
    }
    const Engine::WeakRef<Engine::Transform> copyRef(&flying);
    // The goal and the flying copy can disappear at different times, so a callback tests the token
    // before using the goal and copyRef before using the copy.
    const auto alive = LivenessToken();
    auto& tweens = Engine::TweenManager::Instance();
    Engine::Tween shrink = tweens.To([copyRef] { return copyRef ? copyRef->localScale() : Engine::Vector3::One(); },
                                     [copyRef](Engine::Vector3 s) {
                                         if (copyRef) copyRef->SetLocalScale(s);
                                     },
                                     Engine::Vector3{0.4f, 0.4f, 0.0f}, 1.0f);
    shrink.SetEase(Engine::Ease::InBack);
    // OnUpdate runs repeatedly during the jump; this shared flag lets the take-off sound play on
    // the first update only.
    auto started = std::make_shared<bool>(false);
    Engine::Tween jump = tweens.Jump([copyRef] { return copyRef ? copyRef->position() : Engine::Vector3{}; },
                                     [copyRef](Engine::Vector3 p) {
                                         if (copyRef) copyRef->SetPosition(p);
                                     },
                                     target, 1.0f, 1, 1.2f);
    jump.SetEase(Engine::Ease::InCubic).SetDelay(0.1f);
    jump.OnUpdate([this, alive, started] {
        if (*started || alive.expired()) return;
        *started = true;
        _audioSystem.PlaySound(Audio::Sound::FlyUnit);
    });
    jump.OnComplete([this, alive, copyRef] {
        // The copy is destroyed before the token is tested, so it does not stay on screen when the
        // goal is already gone.
        if (copyRef) Engine::GameObject::Destroy(&copyRef->gameObject());
        if (alive.expired()) return;
        if (auto* icon = _view.Get()) {
            icon->UpdateBuildValue("- " + std::to_string(_taskData.targetValue));
            // The count is read on landing, not at take-off: with an amount of 5 and two units
            // taken in one step, both landings write "x3".
            icon->UpdateCurrentValue("x" + std::to_string(_taskData.amount - _completeCount));
        }
        _audioSystem.PlaySound(Audio::Sound::EnrollmentUnit);
    });
    // Both tweens run side by side, the jump with its delay of 0.1, and the sequence is tied to
    // the life of the copy, not of the goal.
    tweens.CreateSequence().Join(shrink).Join(jump).SetLink(copy.LivenessToken());
}

}  // namespace Core::Game::Mission::ConcreteTasks
