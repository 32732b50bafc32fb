/*
 * Builds sprites from a texture region, replacing a pixels-per-unit value that is not positive
 * with 100 and an empty name with the texture's.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, RectInt rect, Vector2 pivot, float pixelsPerUnit, std::string name)
    : _texture(std::move(texture)),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      _name(std::move(name)) {
    if (_name.empty() && _texture) _name = _texture->Name();
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit) {
    // The size is read before the move below empties the pointer; a null texture gives an empty
    // rect.
    const RectInt rect{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0};
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

}  // namespace Engine
