#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "src/board/GeneralDeviceOrientation.h"

namespace Engine {
class Camera;
}

namespace Core::Game {

class DeviceOrientationManager;
class GameSettingHolder;

// Sits on the board's camera and frames the board: the camera's height and orthographic size follow the board's
// larger side and the screen's orientation. The scene sets x and z.
class BaseCamera final : public Engine::Component {
public:
    struct Framing {
        float height = 0.0f;
        float size = 0.0f;
        bool operator==(const Framing&) const = default;
    };
    // The table of framings by the board's larger side; sides without a row of their own share one.
    static Framing FramingFor(int side, GeneralDeviceOrientation orientation);

    void Inject(Engine::DiContainer& container) override;
    void Construct(std::shared_ptr<DeviceOrientationManager> deviceOrientationManager,
                   std::shared_ptr<GameSettingHolder> gameSettingHolder);
    void SetCamSetting();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Camera* _camera = nullptr;
    std::shared_ptr<DeviceOrientationManager> _deviceOrientationManager;
    std::shared_ptr<GameSettingHolder> _gameSettingHolder;
    Engine::ScopedSubscription _orientationSubscription;
    Engine::ScopedSubscription _resolutionSubscription;
};

}  // namespace Core::Game
