#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/DrawList.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace Engine {

class SdlRenderer;

// SDL's software renderer drawing into a surface in memory: the frames of a headless run and every screenshot, so
// tests see the pixels the window would show. Needs no video device.
class SurfaceRenderer {
public:
    explicit SurfaceRenderer(Vector2Int size);
    ~SurfaceRenderer();
    SurfaceRenderer(const SurfaceRenderer&) = delete;
    SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

    Vector2Int Size() const { return _size; }
    // Draws a list, first taking the list's size when it differs.
    void Draw(const DrawList& list);
    // The pixels drawn last, premultiplied; null when the surface could not be made.
    std::unique_ptr<Texture> Read() const;
    // Pictures uploaded as textures and still kept.
    std::size_t TextureCount() const;
    // False with an error in the log when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    void Make(Vector2Int size);
    void Release();

    Vector2Int _size;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderer> _drawing;
};

}  // namespace Engine
