/*
 * Works out a sprite's world-space box from its size, pivot, flips and the object's scale.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

Vector2 SpriteRenderer::BoundsSize() const {
    if (!sprite) return {};
    const Vector3 scale = transform().lossyScale();
    const Vector2 size = sprite->Size();
    // A negative scale mirrors the sprite but must not make its size negative.
    return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
}

Vector2 SpriteRenderer::BoundsCenter() const {
    const Vector3 position = transform().position();
    if (!sprite) return position.xy();
    const Vector3 scale = transform().lossyScale();
    const Vector2 size = sprite->Size();
    const Vector2 pivot = sprite->Pivot();
    // A flip mirrors the pivot too: 0.25 acts as 0.75, so at width 2 and scale 1 the centre moves
    // from +0.5 to -0.5.
    const float px = flipX ? 1.0f - pivot.x : pivot.x;
    const float py = flipY ? 1.0f - pivot.y : pivot.y;
    return {position.x + (0.5f - px) * size.x * scale.x, position.y + (0.5f - py) * size.y * scale.y};
}

}  // namespace Engine
