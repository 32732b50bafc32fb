/*
 * Drives one unit's visuals from a stored copy of its record. Injection supplies the settings and
 * audio, then Init dresses the template parts the record asks for and subscribes to setting
 * changes. Move runs a coroutine that steps the transform each frame, and LateUpdate then derives
 * the draw orders from the new height. The slide and the subscription both refer back to this
 * object, so OnDestroy ends both. Most template parts are optional and are tested before use.
 */
#include "src/board/GameUnitView.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Animation.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Yield.h"
#include "src/board/BalloonView.h"
#include "src/board/SpriteOutline.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/Const.h"

namespace Core::Game {

const int GameUnitView::ShowAnimId = Engine::Animator::StringToHash("Show");

namespace {

constexpr float ArrivalDistance = 0.01f;
constexpr int ReleasedBalloonOrder = 999;
// Sorting steps per world unit of height on the screen, and the orders a unit's parts take above its picture.
constexpr float DepthStepsPerUnit = 4.0f;
// The gap of ten leaves room for a unit's own parts between two depths: a fence at order + 1 stays
// below the next depth step at order + 10.
constexpr int OrdersPerDepthStep = 10;
constexpr int FenceOrder = 1;
// Numbers stand in a band of their own over every building of the board (the nearest building sorts at about +40),
// still in depth order among themselves and under the effects.
constexpr int NumberBand = 500;
// Where balloons are tied when the picture shows no roof to tie them to.
constexpr float DefaultRoof = 1.0f;
constexpr std::uint8_t SolidAlpha = 128;

}  // namespace

void GameUnitView::Inject(Engine::DiContainer& container) {
    Constructor(*container.ResolveLongLived<ApplicationSettingManager>(), *container.Resolve<Audio::AudioSystem>());
}

void GameUnitView::Constructor(ApplicationSettingManager& applicationSettingManager, Audio::AudioSystem& audioSystem) {
    _applicationSettingManager = &applicationSettingManager;
    _audioSystem = &audioSystem;
}

// Expects injection to have run: without a settings manager the number is hidden and later setting
// changes go unheard.
void GameUnitView::Init(const GameUnitData& data, std::shared_ptr<Engine::Sprite> sprite, float offsetView) {
    _gameUnitData = data;
    if (view) view->sprite = std::move(sprite);
    if (data.HasAttribute(GameUnitAttribute::IsChained) && fence) fence->SetActive(true);
    // Runs after the sprite is set, so the rubble picture replaces it. The record is already
    // stored, so the stage matches and no stone effect plays.
    if (data.HasAttribute(GameUnitAttribute::IsCleanable)) UpdateCleanableView(data.StageClean);
    if (data.HasAttribute(GameUnitAttribute::IsBalloon) && balloonsRoot) balloonsRoot->SetActive(true);
    ShowNumber(data.Score, _applicationSettingManager && _applicationSettingManager->ShowNumber());
    if (view) {
        Engine::Transform& picture = view->transform();
        Engine::Vector3 local = picture.localPosition();
        // Added to the template's own height, so a second Init on the same view would shift the
        // picture again.
        local.y += offsetView;
        picture.SetLocalPosition(local);
        picture.SetLocalScale(Engine::Vector3::One());
    }
    if (_applicationSettingManager)
        _settingSubscription = _applicationSettingManager->UpdateAppSetting.Subscribe(
            [this](const std::string& key) { OnUpdateSetting(key); });
    // Comes after every sprite change above, because the roof is measured on the picture now
    // shown.
    TieBalloonsToRoof();
    SortByDepth();
}

// The balloons' strings end on the building's roof, whatever its height: the top of the picture's middle.
void GameUnitView::TieBalloonsToRoof() {
    Engine::GameObject* group = balloonsRoot.Get();
    if (!group || !view) return;
    float roof = DefaultRoof;
    if (view->sprite)
        if (const auto middle = SpriteOutline::OpaqueBounds(*view->sprite, SolidAlpha, 0.46f, 0.54f))
            roof = middle->y + middle->height;
    group->transform().SetLocalPosition({0.0f, roof, 0.0f});
}

void GameUnitView::ShowNumber(int score, bool show) {
    if (score <= 0 || !valueText) return;
    valueText->gameObject().SetActive(show);
    valueText->text = std::to_string(score);
}

void GameUnitView::OnUpdateSetting(const std::string& key) {
    // The manager needs no null test here, since the subscription exists only when there is one.
    if (key == Const::ShowNumberEnableSaveKey)
        ShowNumber(_gameUnitData.Score, _applicationSettingManager->ShowNumber());
}

void GameUnitView::UpdateCleanableView(int stage) {
    if (stage != _gameUnitData.StageClean) {
        // Stored before the picture lookup, so a stage without a picture still counts as reached
        // and does not replay the effect when reported again.
        _gameUnitData.StageClean = stage;
        PlayEffect(brokenParticles, Audio::Sound::CleanBuilding);
    }
    // A board may carry more stages than the template has pictures for: keep the last picture rather than crash.
    if (stage < 0 || stage >= static_cast<int>(cleanableSprites.size())) {
        Engine::Log::Error("No cleanable picture for stage " + std::to_string(stage));
        return;
    }
    if (view) view->sprite = cleanableSprites[static_cast<std::size_t>(stage)];
}

void GameUnitView::Move(Engine::Vector2 targetPosition, std::function<void(GameUnitView&)> callback) {
    // The old slide must be cancelled before a new source takes its place, or two coroutines would
    // pull the same transform.
    StopSlide();
    _slide.emplace();
    Slide(targetPosition, std::move(callback), _slide->Token()).Forget();
}

Engine::Task<void> GameUnitView::Slide(Engine::Vector2 target, std::function<void(GameUnitView&)> callback,
                                       Engine::CancellationToken token) {
    _isMoving = true;
    const Engine::Vector3 goal{target.x, target.y, 0.0f};
    for (;;) {
        const Engine::Vector3 at = transform().position();
        const float distance = Engine::Vector3::Distance(at, goal);
        if (distance <= ArrivalDistance) {
            // Cleared before the callback, which therefore sees a resting view and may start
            // another Move.
            _isMoving = false;
            if (callback) callback(*this);
            co_return;
        }
        // Game time: a paused game freezes the board.
        const float step = speed * Engine::Time::deltaTime();
        const Engine::Vector3 flat{at.x, at.y, 0.0f};
        const float left = Engine::Vector3::Distance(flat, goal);
        // Lands exactly on the goal when the step would overshoot, and avoids dividing by zero
        // when only z differs. With speed 20 and a frame of 0.02 s the step is 0.4; with 1.0 left,
        // the view covers 0.4 of the way.
        transform().SetPosition(step >= left || left <= 0.0f ? goal : Engine::Vector3::Lerp(flat, goal, step / left));
        // Kept in a local: GCC 12 mishandles an awaited temporary inside a condition.
        const bool next = co_await Engine::YieldOrCancelled(token);
        if (!next) co_return;
    }
}

void GameUnitView::StopSlide() {
    // The coroutine ends by seeing its token cancelled, so this must precede dropping the source.
    // With no slide running, both lines do nothing.
    if (_slide) _slide->Cancel();
    _slide.reset();
}

void GameUnitView::ShowAnimation() {
    if (animator) animator->SetTrigger(ShowAnimId);
}

void GameUnitView::RemoveFromGrid() {
    // The three tests are independent: a unit with several attributes plays several effects.
    if (_gameUnitData.HasAttribute(GameUnitAttribute::IsCleanable))
        PlayEffect(brokenParticles, Audio::Sound::CleanBuilding);
    if (_gameUnitData.HasAttribute(GameUnitAttribute::IsChained))
        PlayEffect(fenceParticles, Audio::Sound::CleanChained);
    if (_gameUnitData.HasAttribute(GameUnitAttribute::IsBalloon)) ReleaseBalloons();
    StopSlide();
}

void GameUnitView::PlayEffect(const std::shared_ptr<Engine::Template>& particles, Audio::Sound sound) {
    // The effect has no parent: it plays on where the unit stood after the unit is gone.
    if (particles) Engine::Instantiate(*particles, transform().position(), 0.0f);
    if (_audioSystem) _audioSystem->PlaySound(sound);
}

void GameUnitView::ReleaseBalloons() {
    for (const auto& balloon : balloons) {
        for (const auto& each : balloons)
            if (each) each->SetSortingOrder(ReleasedBalloonOrder);
        if (!balloon) continue;
        // Detached from the unit, the balloon no longer goes with it, and SortByDepth leaves its
        // raised order alone.
        balloon->transform().SetParent(nullptr, true);
        balloon->Fly();
        if (_audioSystem) _audioSystem->PlaySound(Audio::Sound::Balloon);
    }
}

void GameUnitView::SetViewSorting(const std::string& sortingLayer, int sortingOrder) {
    // Nothing sets this back to true. The fence, number and balloons keep the orders they last
    // had, as only the picture is changed here.
    _depthSorted = false;
    if (!view) return;
    view->sortingLayerName = sortingLayer;
    view->sortingOrder = sortingOrder;
}

void GameUnitView::LateUpdate() {
    SortByDepth();
}

void GameUnitView::SortByDepth() {
    if (!_depthSorted || !view) return;
    // Lower y gives a higher order. At y = -1 the depth is -4, so the picture gets 40, the fence
    // 41 and the number's canvas 540; at y = 0.5 the picture gets -20.
    const int depth = static_cast<int>(std::lround(transform().position().y * DepthStepsPerUnit));
    const int order = -depth * OrdersPerDepthStep;
    view->sortingOrder = order;
    if (fence)
        if (auto* fenceSprite = fence->GetComponent<Engine::SpriteRenderer>())
            fenceSprite->sortingOrder = order + FenceOrder;
    if (valueText)
        if (auto* canvas = valueText->gameObject().GetComponentInParent<Engine::Canvas>())
            canvas->sortingOrder = NumberBand + order;
    // Balloons without a parent have been released and keep ReleasedBalloonOrder.
    for (const auto& balloon : balloons)
        if (balloon && balloon->transform().parent()) balloon->SetSortingOrder(order);
}

void GameUnitView::OnPointerUp(const Engine::PointerEventData&) {
    Engine::Log::Info("click");
    OnClick.Raise(*this);
}

void GameUnitView::OnDestroy() {
    // The coroutine and the setting handler both use this object, so neither may run after it is
    // gone.
    StopSlide();
    _settingSubscription.Reset();
}

}  // namespace Core::Game
