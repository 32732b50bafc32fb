#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

// Border widths in texture pixels for nine-slice drawing (left, bottom, right, top, as the editor lists them).
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

// A region of a texture with a pivot and a world size. Sprites share their texture (an atlas or one picture loaded
// once), which is why the texture is held by shared_ptr.
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, RectInt rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
           std::string name = {});
    // The whole texture, pivot in the middle.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100.0f);

    const Texture& GetTexture() const { return *_texture; }
    const std::shared_ptr<Texture>& TexturePtr() const { return _texture; }
    const RectInt& Rect() const { return _rect; }
    // Pivot as a fraction of the rect, (0, 0) bottom left.
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Size in world units.
    Vector2 Size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }
    const std::string& Name() const { return _name; }
    SpriteBorder border;

private:
    std::shared_ptr<Texture> _texture;
    RectInt _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    std::string _name;
};

}  // namespace Engine
