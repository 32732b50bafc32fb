/*
 * Frames the board by looking up a height and an orthographic size for the board's larger side and
 * the current orientation. Services arrive through Inject, Awake checks them and subscribes to
 * orientation and resolution changes, and Start applies the first framing. Every later change goes
 * through SetCamSetting, which reads the configuration afresh.
 */
#include "src/board/BaseCamera.h"

#include <algorithm>
#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/board/DeviceOrientationManager.h"
#include "src/board/GameSettingHolder.h"

namespace Core::Game {

BaseCamera::Framing BaseCamera::FramingFor(int side, GeneralDeviceOrientation orientation) {
    struct Row {
        float height;
        float portraitSize;
        float landscapeSize;
    };
    // A 5 by 4 board uses the row for 5: height 2.5 with size 10.5 in portrait or 3.5 otherwise.
    // Sides outside 3 to 6 get the same values as 4.
    const Row row = [side]() -> Row {
        switch (side) {
            case 3:
                return {1.5f, 6.25f, 2.5f};
            case 4:
                return {2.0f, 8.5f, 3.0f};
            case 5:
                return {2.5f, 10.5f, 3.5f};
            case 6:
                return {3.0f, 12.5f, 4.5f};
            default:
                return {2.0f, 8.5f, 3.0f};
        }
    }();
    return {row.height, orientation == GeneralDeviceOrientation::Portrait ? row.portraitSize : row.landscapeSize};
}

void BaseCamera::Inject(Engine::DiContainer& container) {
    Construct(container.Resolve<DeviceOrientationManager>(), container.Resolve<GameSettingHolder>());
}

void BaseCamera::Construct(std::shared_ptr<DeviceOrientationManager> deviceOrientationManager,
                           std::shared_ptr<GameSettingHolder> gameSettingHolder) {
    // Checked before either member is assigned, so a failed call leaves the earlier services in
    // place.
    if (!deviceOrientationManager || !gameSettingHolder)
        throw std::invalid_argument("BaseCamera needs the orientation manager and the board setting");
    _deviceOrientationManager = std::move(deviceOrientationManager);
    _gameSettingHolder = std::move(gameSettingHolder);
}

void BaseCamera::Awake() {
    _camera = GetComponent<Engine::Camera>();
    if (!_camera) throw std::logic_error("BaseCamera needs a camera on '" + gameObject().name() + "'");
    // Injection must come before Awake, since the subscriptions below go through the manager.
    if (!_deviceOrientationManager) throw std::logic_error("BaseCamera woke without its services");
    _orientationSubscription = _deviceOrientationManager->OnOrientationChange.Subscribe([this] { SetCamSetting(); });
    _resolutionSubscription = _deviceOrientationManager->OnResolutionChange.Subscribe([this] { SetCamSetting(); });
}

void BaseCamera::Start() {
    // The events only report changes, so the opening framing has to be set by hand.
    SetCamSetting();
}

void BaseCamera::OnDestroy() {
    // The handlers capture this, so they are dropped before the component goes.
    _orientationSubscription.Reset();
    _resolutionSubscription.Reset();
}

void BaseCamera::SetCamSetting() {
    // Before Awake there is no camera, and the services may be unset too, so the call does
    // nothing.
    if (!_camera) return;
    const GameConfig& config = _gameSettingHolder->Config();
    const Framing framing =
        FramingFor(std::max(config.Width, config.Height), _deviceOrientationManager->CurrentOrientation);
    Engine::Transform& place = transform();
    // The whole position is read back so that x and z survive the change of y.
    Engine::Vector3 position = place.position();
    position.y = framing.height;
    place.SetPosition(position);
    _camera->orthographicSize = framing.size;
}

}  // namespace Core::Game
