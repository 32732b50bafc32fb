/*
 * Keeps the installed services and the texture cache in one state that the static methods share.
 * Services go in first; loading, capturing and saving then call through them. Sprites are built on
 * cached textures, so two sprites loaded from one path share a single texture.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"

namespace Engine {

// Built on first use, so a call made during another file's static initialisation still finds a
// constructed state.
Graphics::State& Graphics::Get() {
    static State state;
    return state;
}

// Replaces the whole FontCache, so a pointer obtained earlier from Fonts() dangles after this
// call.
void Graphics::SetFontSource(std::shared_ptr<IFontSource> source) {
    Get().fonts = source ? std::make_unique<FontCache>(std::move(source)) : nullptr;
}

void Graphics::SetImageLoader(ImageLoader loader) {
    Get().loader = std::move(loader);
}

void Graphics::SetPictureOutput(FrameCapture capture, PngWriter writer) {
    Get().capture = std::move(capture);
    Get().writer = std::move(writer);
}

void Graphics::Reset() {
    State& s = Get();
    s.fonts.reset();
    s.loader = nullptr;
    s.capture = nullptr;
    s.writer = nullptr;
    // Drops only the cache's own references; a texture that someone else still holds through a
    // shared_ptr lives on.
    s.textures.clear();
}

FontCache* Graphics::Fonts() {
    return Get().fonts.get();
}

std::shared_ptr<Texture> Graphics::LoadTexture(const std::string& path) {
    State& s = Get();
    if (const auto found = s.textures.find(path); found != s.textures.end()) return found->second;
    if (!s.loader) {
        Log::Error("Graphics: no image loader installed to read " + path);
        return nullptr;
    }
    auto texture = s.loader(path);
    if (!texture) {
        Log::Error("Graphics: cannot load image " + path);
        return nullptr;
    }
    // Failed loads return before this, so a missing image is tried and logged again at the next
    // request.
    s.textures.emplace(path, texture);
    return texture;
}

std::shared_ptr<Sprite> Graphics::LoadSprite(const std::string& path, Vector2 pivot, float pixelsPerUnit) {
    auto texture = LoadTexture(path);
    return texture ? Sprite::FromTexture(std::move(texture), pivot, pixelsPerUnit) : nullptr;
}

std::unique_ptr<Texture> Graphics::CaptureFrame(Vector2Int size) {
    State& s = Get();
    if (!s.capture) {
        Log::Error("Graphics: no renderer installed to draw a picture of the frame");
        return nullptr;
    }
    auto picture = s.capture(size);
    if (!picture) Log::Error("Graphics: the frame could not be drawn into a picture");
    return picture;
}

bool Graphics::SavePng(const Texture& picture, const std::string& path) {
    State& s = Get();
    if (!s.writer) {
        Log::Error("Graphics: no picture writer installed to write " + path);
        return false;
    }
    return s.writer(picture, path);
}

}  // namespace Engine
