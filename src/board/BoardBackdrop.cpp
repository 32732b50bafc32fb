/*
 * Keeps a background picture stretched over the whole camera view. Awake creates a child object
 * with a sprite renderer, and LateUpdate then picks the picture for the view's shape and scales it
 * with CoverScale.
 */
#include "src/board/BoardBackdrop.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Core::Game {

void BoardBackdrop::SetEditorFields(std::shared_ptr<Engine::Sprite> portrait,
                                    std::shared_ptr<Engine::Sprite> landscape) {
    _portrait = std::move(portrait);
    _landscape = std::move(landscape);
}

// The larger ratio wins, so one side fits exactly and the other may overhang: a 10 by 20 picture
// in a 12 by 18 view gives max(1.2, 0.9) = 1.2 and covers 12 by 24. A picture without area keeps
// scale 1, avoiding a division by zero.
float BoardBackdrop::CoverScale(Engine::Vector2 picture, Engine::Vector2 view) {
    if (picture.x <= 0.0f || picture.y <= 0.0f) return 1.0f;
    return std::max(view.x / picture.x, view.y / picture.y);
}

void BoardBackdrop::Awake() {
    _camera = GetComponent<Engine::Camera>();
    if (!_camera) throw std::logic_error("BoardBackdrop needs a camera on '" + gameObject().name() + "'");
    Engine::GameObject& picture = gameObject().CreateChild("Backdrop");
    // In front of the camera's plane, where the board is.
    picture.transform().SetLocalPosition({0.0f, 0.0f, -transform().position().z});
    auto& renderer = picture.AddComponent<Engine::SpriteRenderer>();
    renderer.sortingLayerName = "Default";
    renderer.sortingOrder = BackdropOrder;
    _renderer = &renderer;
}

// Follows the camera's framing, which settles over the first frames and after every turn of the screen.
void BoardBackdrop::LateUpdate() {
    Engine::SpriteRenderer* renderer = _renderer.Get();
    // The pixel height is a divisor below.
    if (!renderer || _camera->pixelHeight() <= 0) return;
    const float height = _camera->orthographicSize * 2.0f;
    const Engine::Vector2 view{
        height * static_cast<float>(_camera->pixelWidth()) / static_cast<float>(_camera->pixelHeight()), height};
    // A square view takes the portrait picture.
    const auto& sprite = view.x > view.y ? _landscape : _portrait;
    if (!sprite) return;
    if (renderer->sprite != sprite) renderer->sprite = sprite;
    const float scale = CoverScale(sprite->Size(), view);
    // Both axes get the same scale, so comparing x alone is enough to skip needless writes.
    if (renderer->transform().localScale().x != scale) renderer->transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Core::Game
