#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// One pixel with premultiplied alpha, so blending is one multiply-add per channel.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    constexpr bool operator==(const Pixel&) const = default;
};

// A picture in memory: what sprites, glyph runs and the frame itself are made of.
class Texture {
public:
    Texture(int width, int height, std::string name = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }

    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }

    void Fill(Pixel pixel);
    // Stores a straight-alpha colour (as images and the editor give it) in premultiplied form.
    void SetStraight(int x, int y, Color color);
    // The colour at a pixel with its alpha divided out again.
    Color GetStraight(int x, int y) const;

    static Pixel Premultiply(Color color);

    // The picture halved `level` times (box filtered), made on first use and kept; level 0 is the picture itself.
    // Drawing far below a picture's size samples these so it does not shimmer. Made for pictures that no longer
    // change (a pixel changed later is not seen in a level made before); not for use from several threads.
    const Texture& Mip(int level) const;

private:
    int _width;
    int _height;
    std::string _name;
    std::vector<Pixel> _pixels;
    mutable std::vector<std::unique_ptr<Texture>> _mips;
};

}  // namespace Engine
