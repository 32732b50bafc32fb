#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

// Draws a sprite at its object's place in the world, tinted, in the order of its sorting layer and order.
class SpriteRenderer final : public Component, public Listed<SpriteRenderer> {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    // The world-space box of the drawn sprite (ignoring rotation): centre and size; zero without a sprite.
    Vector2 BoundsCenter() const;
    Vector2 BoundsSize() const;
};

}  // namespace Engine
