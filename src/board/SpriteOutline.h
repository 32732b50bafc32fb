#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/RectTransform.h"

namespace Engine {
class Sprite;
}

namespace Core::Game {

// Where a picture is drawn rather than where its transparent margins end: the board frames a block by its slab and
// ties balloons to a roof, both of which stand well inside their pictures.
class SpriteOutline {
public:
    static constexpr std::uint8_t SeenAlpha = 24;

    // The box of the pixels at least `minAlpha` opaque within the columns from `fromX` to `toX` (fractions of the
    // width), in world units from the sprite's pivot, y up; none when that part of the picture is empty.
    static std::optional<Engine::Rect> OpaqueBounds(const Engine::Sprite& sprite, std::uint8_t minAlpha = SeenAlpha,
                                                    float fromX = 0.0f, float toX = 1.0f);
};

}  // namespace Core::Game
