#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

namespace Core::Game {

// A ground tile that takes the light or the dark picture by its cell, so the board reads as a checkerboard.
class GroundTileView final : public Engine::Component {
public:
    // Set on the template.
    std::shared_ptr<Engine::Sprite> lightTile;
    std::shared_ptr<Engine::Sprite> darkTile;

protected:
    void Awake() override;
};

}  // namespace Core::Game
