#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace Engine {

// Pictures in and out through SDL_image.
class SdlImages {
public:
    // A surface of any format as a premultiplied texture; the surface stays the caller's. Null when it cannot be
    // converted.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // Any format SDL_image reads; null when the file cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // Writes the texture as PNG (alpha divided out again); false with an error in the log on failure.
    static bool SavePng(const Texture& texture, const std::string& path);
    // Draws the current frame at a size with SDL's software renderer and writes it as PNG (--screenshot).
    static bool SaveScreenshot(const std::string& path, Vector2Int size);
    // Installs these loaders and the SDL_ttf font source into Graphics; both backends call it at start-up.
    static void InstallGraphics();
};

}  // namespace Engine
