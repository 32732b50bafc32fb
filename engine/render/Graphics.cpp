#include "engine/render/Graphics.h"

#include "engine/core/Log.h"

namespace Engine {

Graphics::State& Graphics::Get() {
    static State state;
    return state;
}

void Graphics::SetFontSource(std::shared_ptr<IFontSource> source) {
    Get().fonts = source ? std::make_unique<FontCache>(std::move(source)) : nullptr;
}

void Graphics::SetImageLoader(ImageLoader loader) { Get().loader = std::move(loader); }
void Graphics::SetImageWriter(ImageWriter writer) { Get().writer = std::move(writer); }
void Graphics::SetFrameCapture(FrameCapture capture) { Get().capture = std::move(capture); }

void Graphics::Reset() {
    State& s = Get();
    s.fonts.reset();
    s.loader = nullptr;
    s.writer = nullptr;
    s.capture = nullptr;
    s.textures.clear();
}

FontCache* Graphics::Fonts() { return Get().fonts.get(); }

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
    s.textures.emplace(path, texture);
    return texture;
}

std::shared_ptr<Sprite> Graphics::LoadSprite(const std::string& path, Vector2 pivot, float pixelsPerUnit) {
    auto texture = LoadTexture(path);
    return texture ? Sprite::FromTexture(std::move(texture), pivot, pixelsPerUnit) : nullptr;
}

bool Graphics::SavePng(const Texture& picture, const std::string& path) {
    const State& s = Get();
    if (!s.writer) {
        Log::Error("Graphics: no image writer installed to write " + path);
        return false;
    }
    return s.writer(picture, path);
}

std::unique_ptr<Texture> Graphics::CaptureFrame(Vector2Int size) {
    const State& s = Get();
    if (!s.capture) {
        Log::Error("Graphics: no backend installed to draw a frame into a picture");
        return nullptr;
    }
    return s.capture(size);
}

}  // namespace Engine
