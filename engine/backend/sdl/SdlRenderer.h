#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

// Draws frame lists with an SDL_Renderer, the window's accelerated one or the software one on a surface. Each
// picture becomes a texture on first use and stays until the picture goes (a text line dropped from its cache);
// draws in a row that share a texture and a clip go to SDL_RenderGeometry as one batch of quads.
class SdlRenderer {
public:
    // The renderer stays the caller's and must outlive this.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the list's background and draws it; presenting is the caller's.
    void Draw(const DrawList& list);
    // Forgets every texture, for when the device has lost them.
    void DropTextures();
    std::size_t TextureCount() const { return _textures.size(); }
    // Whether pictures go up premultiplied (the accelerated renderers) or straight (SDL's software renderer, which
    // blends only straight alpha).
    bool Premultiplied() const { return _premultiplied; }

private:
    struct Uploaded {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
    };
    using Key = std::pair<const Texture*, int>;

    SDL_Texture* Upload(const DrawCommand& command, int level, const Texture& picture);
    void Add(const DrawCommand& command);
    void Flush();
    void ForgetGone();

    SDL_Renderer* _renderer;
    bool _premultiplied = false;
    std::map<Key, Uploaded> _textures;
    // The batch being gathered.
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    SDL_Texture* _batchTexture = nullptr;
    const DrawCommand* _batchClip = nullptr;
};

}  // namespace Engine
