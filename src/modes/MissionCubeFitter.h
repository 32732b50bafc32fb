#pragma once

#include "engine/scene/Component.h"

namespace Core::Game {
class DeviceOrientationManager;
class GameSettingHolder;
}  // namespace Core::Game

namespace Core::Game::UI {

// Sizes the block under the mission board to the board's larger side when it starts.
class MissionCubeFitter final : public Engine::Component {
public:
    struct CubeSize {
        float PosY = 0.0f;
        float Scale = 0.0f;
        void Set(float posY, float scale) {
            PosY = posY;
            Scale = scale;
        }
    };

    void Constructor(GameSettingHolder& gameSettingHolder, DeviceOrientationManager& deviceOrientationManager);
    void Inject(Engine::DiContainer& container) override;

    // The block's scale and height for a board whose larger side is `side`.
    static CubeSize SizeFor(int side);

protected:
    void Start() override;

private:
    GameSettingHolder* _gameSettingHolder = nullptr;  // project-wide, outlives the scene
};

}  // namespace Core::Game::UI
