#pragma once

#include <memory>

#include "engine/core/Vector.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Core::Game {

// The illustrated background behind the board: sits on the board's camera and covers all it shows, a picture for
// tall screens and one for wide ones, drawn under every tile.
class BoardBackdrop final : public Engine::Component {
public:
    static constexpr int BackdropOrder = -30000;

    void SetEditorFields(std::shared_ptr<Engine::Sprite> portrait, std::shared_ptr<Engine::Sprite> landscape);
    // The scale that makes a picture of `picture` world units cover a view of `view` world units.
    static float CoverScale(Engine::Vector2 picture, Engine::Vector2 view);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Camera* _camera = nullptr;
    Engine::WeakRef<Engine::SpriteRenderer> _renderer;
    std::shared_ptr<Engine::Sprite> _portrait;
    std::shared_ptr<Engine::Sprite> _landscape;
};

}  // namespace Core::Game
