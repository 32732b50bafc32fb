/*
 * Keeps a 32-bit surface, a software renderer on it and the SdlRenderer that draws through both as
 * one set, built by Make and torn down by Release. Draw rebuilds the set when the list's size
 * changes, then passes the list on. Read and SavePng take their pixels straight from the surface.
 */
#include "engine/backend/sdl/SurfaceRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Log.h"

namespace Engine {

SurfaceRenderer::SurfaceRenderer(Vector2Int size) {
    Make(size);
}

SurfaceRenderer::~SurfaceRenderer() {
    Release();
}

void SurfaceRenderer::Make(Vector2Int size) {
    _size = size;
    // An empty size leaves the pointers null: Draw then does nothing, Read gives null and SavePng
    // false. The size is stored even so, so Draw does not try again until a list of another size
    // comes.
    if (size.x <= 0 || size.y <= 0) return;
    // The software renderer's blitters are quickest onto this format.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    _renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    if (!_renderer) {
        Log::Error(std::string("Cannot make a software renderer: ") + SDL_GetError());
        Release();
        return;
    }
    _drawing = std::make_unique<SdlRenderer>(_renderer);
}

void SurfaceRenderer::Release() {
    _drawing.reset();  // its textures go before the renderer that made them
    // The renderer draws into the surface, so it must go first.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    _renderer = nullptr;
    _surface = nullptr;
}

void SurfaceRenderer::Draw(const DrawList& list) {
    if (list.Size() != _size) {
        Release();
        Make(list.Size());
    }
    if (_drawing) _drawing->Draw(list);
}

std::unique_ptr<Texture> SurfaceRenderer::Read() const {
    if (!_surface) return nullptr;
    auto frame = SdlImages::FromSurface(_surface, "frame");
    return frame ? std::make_unique<Texture>(std::move(*frame)) : nullptr;
}

bool SurfaceRenderer::SavePng(const std::string& path) const {
    if (!_surface) {
        Log::Error("Cannot write " + path + ": nothing was drawn");
        return false;
    }
    const bool ok = IMG_SavePNG(_surface, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write " + path + ": " + IMG_GetError());
    return ok;
}

std::size_t SurfaceRenderer::TextureCount() const {
    return _drawing ? _drawing->TextureCount() : 0;
}

}  // namespace Engine
