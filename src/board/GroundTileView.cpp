#include "src/board/GroundTileView.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Core::Game {

void GroundTileView::Awake() {
    auto* renderer = GetComponent<Engine::SpriteRenderer>();
    if (!renderer) return;
    // A cell's world y is (X + Y) / 2, so twice it gives the parity of X + Y.
    const long sum = std::lround(transform().position().y * 2.0f);
    renderer->sprite = sum % 2 == 0 ? lightTile : darkTile;
}

}  // namespace Core::Game
