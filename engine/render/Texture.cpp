#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _name(std::move(name)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {}

void Texture::Fill(Pixel pixel) { std::fill(_pixels.begin(), _pixels.end(), pixel); }

Pixel Texture::Premultiply(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return {ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a)};
}

void Texture::SetStraight(int x, int y, Color color) { At(x, y) = Premultiply(color); }

Color Texture::GetStraight(int x, int y) const {
    const Pixel p = At(x, y);
    if (p.a == 0) return Color::Clear();
    const float a = p.a / 255.0f;
    return {p.r / 255.0f / a, p.g / 255.0f / a, p.b / 255.0f / a, a};
}

}  // namespace Engine
