/*
 * Finds the box of sufficiently opaque pixels in a sprite and converts it to world units around
 * the pivot. One pass over the chosen columns grows the pixel bounds, which are then flipped from
 * y down to y up. Nothing is kept between calls.
 */
#include "src/board/SpriteOutline.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Core::Game {

std::optional<Engine::Rect> SpriteOutline::OpaqueBounds(const Engine::Sprite& sprite, std::uint8_t minAlpha,
                                                        float fromX, float toX) {
    const Engine::Texture& texture = sprite.GetTexture();
    const Engine::RectInt area = sprite.Rect();
    // Floor and ceil widen the range to whole columns and the clamp keeps it inside the sprite:
    // with x 10, width 100 and fractions 0.25 to 0.5, columns 35 to 59 are scanned.
    const int x0 = area.x + std::clamp(static_cast<int>(std::floor(fromX * area.width)), 0, area.width);
    const int x1 = area.x + std::clamp(static_cast<int>(std::ceil(toX * area.width)), 0, area.width);
    // The bounds start inside out, so the first match sets all four sides and no match leaves
    // right below left.
    int left = x1, right = x0 - 1, top = area.y + area.height, bottom = area.y - 1;
    for (int y = area.y; y < area.y + area.height && y < texture.Height(); ++y)
        for (int x = x0; x < x1 && x < texture.Width(); ++x) {
            if (texture.At(x, y).a < minAlpha) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < left || bottom < top) return std::nullopt;
    // Texture rows run down from the top; the world runs up from the pivot.
    const float ppu = sprite.PixelsPerUnit();
    const Engine::Vector2 pivot{sprite.Pivot().x * static_cast<float>(area.width),
                                sprite.Pivot().y * static_cast<float>(area.height)};
    const float worldLeft = (static_cast<float>(left - area.x) - pivot.x) / ppu;
    // The + 1 takes the far edge of the last pixel, so a box one pixel wide measures 1 / ppu and
    // not 0.
    const float worldRight = (static_cast<float>(right + 1 - area.x) - pivot.x) / ppu;
    const float worldTop = (static_cast<float>(area.height - (top - area.y)) - pivot.y) / ppu;
    const float worldBottom = (static_cast<float>(area.height - (bottom + 1 - area.y)) - pivot.y) / ppu;
    return Engine::Rect{worldLeft, worldBottom, worldRight - worldLeft, worldTop - worldBottom};
}

}  // namespace Core::Game
