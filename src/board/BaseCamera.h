#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Core::Game {

class DeviceOrientationManager;
class GameSettingHolder;

// Sits on the board's camera and frames the board: the ground and what it stands on, with room for the buildings,
// fill the screen's free space between the scene's top and bottom bars, centred in it, in either orientation and at
// any window size. It looks again after every turn or resize of the screen and whenever the bars move.
class BaseCamera final : public Engine::Component {
public:
    struct Placement {
        float x = 0.0f;
        float y = 0.0f;
        float size = 0.0f;  // orthographic: half the visible world height
        bool operator==(const Placement&) const = default;
    };
    // The share of the free space left empty around the board on each side.
    static constexpr float Margin = 0.04f;

    // How far a building's picture reaches above the tile of its cell.
    static constexpr float BuildingRise = 1.5f;

    // The board's tiles in the world.
    static Engine::Rect BoardBounds(int width, int height);
    // The camera that shows `content` (a world box) as large as it fits into `space` (screen pixels, inside the
    // margin) and centred there, on a screen of `screen` pixels.
    static Placement Fit(const Engine::Rect& content, const Engine::Rect& space, Engine::Vector2Int screen);

    void Inject(Engine::DiContainer& container) override;
    void Construct(std::shared_ptr<DeviceOrientationManager> deviceOrientationManager,
                   std::shared_ptr<GameSettingHolder> gameSettingHolder);
    // The bars the board stands between; either may be missing, and the screen's edge takes its place.
    void SetEditorFields(Engine::WeakRef<Engine::RectTransform> upBar, Engine::WeakRef<Engine::RectTransform> downBar);
    // A picture framed with the board (the block under a mission board), by its visible part.
    void AddFramed(Engine::WeakRef<Engine::SpriteRenderer> renderer);
    void SetCamSetting();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Framed {
        Engine::WeakRef<Engine::SpriteRenderer> renderer;
        const Engine::Sprite* outlined = nullptr;
        std::optional<Engine::Rect> outline;  // of `outlined`, from its pivot, unscaled
    };

    Engine::Rect Content();
    Engine::Rect FreeSpace(Engine::Vector2Int screen) const;

    static constexpr int SettleFrames = 3;

    Engine::Camera* _camera = nullptr;
    Engine::Vector2Int _framedScreen{};
    int _settleFrames = SettleFrames;
    std::shared_ptr<DeviceOrientationManager> _deviceOrientationManager;
    std::shared_ptr<GameSettingHolder> _gameSettingHolder;
    Engine::WeakRef<Engine::RectTransform> _upBar;
    Engine::WeakRef<Engine::RectTransform> _downBar;
    std::vector<Framed> _framed;
    Engine::ScopedSubscription _orientationSubscription;
    Engine::ScopedSubscription _resolutionSubscription;
};

}  // namespace Core::Game
