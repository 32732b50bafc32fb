/*
 * Converts between SDL surfaces, image files and the engine's premultiplied textures, and plugs
 * these conversions into Graphics. Loaded pictures and rendered text both pass through
 * FromSurface, which multiplies colour by alpha; SavePng divides it out again, since PNG stores
 * straight alpha. Screenshots are drawn afresh from the collected frame at the size asked for, not
 * read back from a window.
 */
#include "engine/backend/sdl/SdlImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/backend/sdl/SdlFontSource.h"
#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"

namespace Engine {

std::shared_ptr<Texture> SdlImages::FromSurface(SDL_Surface* surface, std::string name) {
    // Converts to one known layout, bytes in the order r, g, b, a, so the loop below can index
    // them directly. The result is a new surface, freed here, while the caller keeps its own.
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(name));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, because a surface may pad them beyond width * 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            const int a = p[3];
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100.
            texture->At(x, y) = Pixel{static_cast<std::uint8_t>((p[0] * a + 127) / 255),
                                      static_cast<std::uint8_t>((p[1] * a + 127) / 255),
                                      static_cast<std::uint8_t>((p[2] * a + 127) / 255), static_cast<std::uint8_t>(a)};
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> SdlImages::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Cannot read image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(loaded, path);
    SDL_FreeSurface(loaded);
    return texture;
}

bool SdlImages::SavePng(const Texture& texture, const std::string& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Cannot make a surface for ") + path + ": " + SDL_GetError());
        return false;
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < texture.Height(); ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < texture.Width(); ++x) {
            const Pixel p = texture.At(x, y);
            auto undo = [&](std::uint8_t c) {
                // Alpha 0 has no colour to recover and would divide by zero. The rounding is not
                // exact: 100 at alpha 128 gives (25500 + 64) / 128 = 199, where the colour may
                // have been 200. The cap holds a channel larger than its alpha to 255.
                return static_cast<std::uint8_t>(p.a == 0 ? 0 : std::min(255, (c * 255 + p.a / 2) / p.a));
            };
            std::uint8_t* out = row + static_cast<std::ptrdiff_t>(x) * 4;
            out[0] = undo(p.r);
            out[1] = undo(p.g);
            out[2] = undo(p.b);
            out[3] = p.a;
        }
    }
    SDL_UnlockSurface(surface);
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool SdlImages::SaveScreenshot(const std::string& path, Vector2Int size) {
    if (size.x <= 0 || size.y <= 0) {
        Log::Error("Cannot take a screenshot of an empty screen");
        return false;
    }
    SurfaceRenderer frame(size);
    frame.Draw(FrameRenderer::Collect(size));
    return frame.SavePng(path);
}

// Sets the image loader, font source and picture output. Each call makes a new font source, which
// starts with no fonts open.
void SdlImages::InstallGraphics() {
    Graphics::SetImageLoader([](const std::string& path) { return Load(path); });
    Graphics::SetFontSource(std::make_shared<SdlFontSource>());
    Graphics::SetPictureOutput(
        [](Vector2Int size) -> std::unique_ptr<Texture> {
            // An empty size quietly gives null here, while SaveScreenshot logs an error for it.
            if (size.x <= 0 || size.y <= 0) return nullptr;
            SurfaceRenderer frame(size);
            frame.Draw(FrameRenderer::Collect(size));
            return frame.Read();
        },
        [](const Texture& picture, const std::string& path) { return SavePng(picture, path); });
}

}  // namespace Engine
