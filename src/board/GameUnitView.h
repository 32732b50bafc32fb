#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/core/WeakRef.h"
#include "engine/render/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "src/board/GameUnitData.h"
#include "src/frame/Sound.h"

namespace Engine {
class Animator;
class GameObject;
class Sprite;
class SpriteRenderer;
class Template;
class Text;
}  // namespace Engine
namespace Core {
class ApplicationSettingManager;
}
namespace Core::Audio {
class AudioSystem;
}

namespace Core::Game {

class BalloonView;

// One unit on the board: its picture from the selected collection, number, fence, balloons, rubble stage, its slide
// from cell to cell and its tap.
class GameUnitView final : public Engine::Component, public Engine::IPointerUpHandler {
public:
    static const int ShowAnimId;

    // Set on the template.
    Engine::WeakRef<Engine::SpriteRenderer> view;
    Engine::WeakRef<Engine::Text> valueText;
    Engine::WeakRef<Engine::GameObject> fence;
    std::vector<Engine::WeakRef<BalloonView>> balloons;
    // The balloons' common parent, shown on balloon units.
    Engine::WeakRef<Engine::GameObject> balloonsRoot;
    // Indexed by the cleaning stage.
    std::vector<std::shared_ptr<Engine::Sprite>> cleanableSprites;
    std::shared_ptr<Engine::Template> brokenParticles;
    std::shared_ptr<Engine::Template> fenceParticles;
    Engine::WeakRef<Engine::Animator> animator;
    // World units per second.
    float speed = 20.0f;

    Engine::Event<GameUnitView&> OnClick;

    void Inject(Engine::DiContainer& container) override;
    void Constructor(ApplicationSettingManager& applicationSettingManager, Audio::AudioSystem& audioSystem);

    void Init(const GameUnitData& data, std::shared_ptr<Engine::Sprite> sprite, float offsetView);
    // A score of 0 or below changes nothing.
    void ShowNumber(int score, bool show);
    // Shows the stage's rubble; a stage that differs from the stored one also plays the stone effect.
    void UpdateCleanableView(int stage);
    // Slides to a world point; a slide already running is dropped without its callback. The callback runs on the
    // step after the view reaches the point (inside this call when it already stands there).
    void Move(Engine::Vector2 targetPosition, std::function<void(GameUnitView&)> callback);
    void ShowAnimation();
    // The effects of leaving the board (stone, fence, balloons flying off), then every routine stops.
    void RemoveFromGrid();
    // Fixes the picture's sorting (a unit lifted over the interface); the view stops sorting itself by depth then.
    void SetViewSorting(const std::string& sortingLayer, int sortingOrder);

    bool IsMoving() const { return _isMoving; }
    Engine::SpriteRenderer* View() const { return view.Get(); }
    // The record the view was made from; only its cleaning stage changes later.
    const GameUnitData& Data() const { return _gameUnitData; }

    void OnPointerUp(const Engine::PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Task<void> Slide(Engine::Vector2 target, std::function<void(GameUnitView&)> callback,
                             Engine::CancellationToken token);
    void StopSlide();
    void OnUpdateSetting(const std::string& key);
    void PlayEffect(const std::shared_ptr<Engine::Template>& particles, Audio::Sound sound);
    void ReleaseBalloons();
    // Nearer units (lower on the screen) draw over farther ones.
    void SortByDepth();
    void TieBalloonsToRoof();

    ApplicationSettingManager* _applicationSettingManager = nullptr;
    Audio::AudioSystem* _audioSystem = nullptr;
    GameUnitData _gameUnitData;
    bool _isMoving = false;
    bool _depthSorted = true;
    std::optional<Engine::CancellationTokenSource> _slide;
    Engine::ScopedSubscription _settingSubscription;
};

}  // namespace Core::Game
