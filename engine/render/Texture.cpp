/*
 * Stores premultiplied pixels and builds half-size copies on demand. Premultiply turns a straight
 * colour into the stored form and GetStraight divides the alpha out again. Mip is const yet adds
 * the levels it builds to _mips, without a lock, so a level must not be first requested from two
 * threads at once.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
std::uint8_t ToByte(float v) {
    // Rounds to the nearest step: 0.5 gives 127.5 and thus 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// Negative sizes become 0. The pixel count uses the clamped members, so they must be declared
// before _pixels.
Texture::Texture(int width, int height, std::string name)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _name(std::move(name)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {}

void Texture::Fill(Pixel pixel) {
    std::fill(_pixels.begin(), _pixels.end(), pixel);
    // The smaller copies were made from the old picture.
    _mips.clear();
}

const Texture& Texture::Mip(int level) const {
    const Texture* current = this;
    for (int i = 0; i < level; ++i) {
        // Entry i holds level i + 1, each built from the one before: 300x200, then 150x100, then
        // 75x50.
        if (static_cast<int>(_mips.size()) <= i) {
            const int w = std::max(1, current->_width / 2), h = std::max(1, current->_height / 2);
            if (w == current->_width && h == current->_height) return *current;  // 1x1: nothing smaller
            auto half = std::make_unique<Texture>(w, h, _name);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // The limit matters only at a width of 1, where the single column is read
                    // twice.
                    const int x0 = std::min(2 * x, current->_width - 1), x1 = std::min(2 * x + 1, current->_width - 1);
                    const int y0 = std::min(2 * y, current->_height - 1),
                              y1 = std::min(2 * y + 1, current->_height - 1);
                    const Pixel a = current->At(x0, y0), b = current->At(x1, y0), c = current->At(x0, y1),
                                d = current->At(x1, y1);
                    // The + 2 rounds the average: 10, 10, 11, 11 give 44 / 4 = 11. With
                    // premultiplied values, transparent texels add no colour of their own.
                    half->At(x, y) = {static_cast<std::uint8_t>((a.r + b.r + c.r + d.r + 2) / 4),
                                      static_cast<std::uint8_t>((a.g + b.g + c.g + d.g + 2) / 4),
                                      static_cast<std::uint8_t>((a.b + b.b + c.b + d.b + 2) / 4),
                                      static_cast<std::uint8_t>((a.a + b.a + c.a + d.a + 2) / 4)};
                }
            _mips.push_back(std::move(half));
        }
        current = _mips[static_cast<std::size_t>(i)].get();
    }
    return *current;
}

Pixel Texture::Premultiply(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return {ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a)};
}

void Texture::SetStraight(int x, int y, Color color) {
    At(x, y) = Premultiply(color);
}

Color Texture::GetStraight(int x, int y) const {
    const Pixel p = At(x, y);
    // At zero alpha the colour cannot be recovered, and the division below would be by zero.
    if (p.a == 0) return Color::Clear();
    const float a = p.a / 255.0f;
    return {p.r / 255.0f / a, p.g / 255.0f / a, p.b / 255.0f / a, a};
}

}  // namespace Engine
