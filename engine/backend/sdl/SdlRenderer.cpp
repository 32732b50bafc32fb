#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

const SDL_BlendMode PremultipliedBlend =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Shrunk to less than half its size a picture is drawn from a smaller copy, so it does not shimmer.
int MipLevel(const DrawCommand& c) {
    const float across = c.quad.axisX.Magnitude(), down = c.quad.axisY.Magnitude();
    const float texelsPerPixel =
        across > 0 && down > 0 ? std::min(c.source.width / across, c.source.height / down) : 1.0f;
    return texelsPerPixel >= 2.0f ? std::min(8, static_cast<int>(std::floor(std::log2(texelsPerPixel)))) : 0;
}

bool SameClip(const DrawCommand& a, const DrawCommand& b) {
    return a.clipped == b.clipped && (!a.clipped || (a.clipX0 == b.clipX0 && a.clipY0 == b.clipY0 &&
                                                     a.clipX1 == b.clipX1 && a.clipY1 == b.clipY1));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    // The software renderer refuses custom blend modes; so it gets straight alpha, which it can blend.
    if (SDL_Texture* probe = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        _premultiplied = SDL_SetTextureBlendMode(probe, PremultipliedBlend) == 0;
        SDL_DestroyTexture(probe);
    }
    _vertices.reserve(1024);
    _indices.reserve(1536);
}

SdlRenderer::~SdlRenderer() {
    DropTextures();
}

void SdlRenderer::DropTextures() {
    for (auto& [key, uploaded] : _textures)
        if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
    _textures.clear();
}

void SdlRenderer::ForgetGone() {
    std::erase_if(_textures, [](auto& entry) {
        if (!entry.second.owner.expired()) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

SDL_Texture* SdlRenderer::Upload(const DrawCommand& command, int level, const Texture& picture) {
    const Key key{command.texture.get(), level};
    if (const auto found = _textures.find(key); found != _textures.end()) {
        if (!found->second.owner.expired()) return found->second.texture;
        // The picture that was here is gone and a new one took its address.
        if (found->second.texture) SDL_DestroyTexture(found->second.texture);
        _textures.erase(found);
    }
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture.Width(), picture.Height());
    if (!texture) {
        Log::Error("Cannot make a texture for " + picture.Name() + ": " + SDL_GetError());
    } else {
        const int pitch = picture.Width() * static_cast<int>(sizeof(Pixel));
        if (_premultiplied) {
            SDL_UpdateTexture(texture, nullptr, picture.Data(), pitch);
            SDL_SetTextureBlendMode(texture, PremultipliedBlend);
        } else {
            std::vector<Pixel> straight(
                picture.Data(), picture.Data() + static_cast<std::ptrdiff_t>(picture.Width()) * picture.Height());
            for (Pixel& p : straight)
                if (p.a != 0 && p.a != 255) {
                    auto undo = [&](std::uint8_t c) {
                        return static_cast<std::uint8_t>(std::min(255, (c * 255 + p.a / 2) / p.a));
                    };
                    p = {undo(p.r), undo(p.g), undo(p.b), p.a};
                }
            SDL_UpdateTexture(texture, nullptr, straight.data(), pitch);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        // Smooth, and in the software renderer quicker too: it stretches, then blends with its fast blitter.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    _textures.emplace(key, Uploaded{command.texture, texture});  // a failure is kept too, so it is logged once
    return texture;
}

void SdlRenderer::Draw(const DrawList& list) {
    const Color background = list.Background();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, Byte(background.r), Byte(background.g), Byte(background.b), Byte(background.a));
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.Commands()) Add(command);
    Flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
    ForgetGone();
}

void SdlRenderer::Add(const DrawCommand& c) {
    SDL_Texture* texture = nullptr;
    TexelRect source = c.source;
    int width = 1, height = 1;
    if (c.texture) {
        const int level = MipLevel(c);
        const Texture& picture = c.texture->Mip(level);
        texture = Upload(c, level, picture);
        if (!texture) return;
        const float kx = static_cast<float>(picture.Width()) / c.texture->Width();
        const float ky = static_cast<float>(picture.Height()) / c.texture->Height();
        source = {source.x * kx, source.y * ky, source.width * kx, source.height * ky};
        width = picture.Width();
        height = picture.Height();
    }
    if (texture != _batchTexture || !_batchClip || !SameClip(*_batchClip, c)) {
        Flush();
        _batchTexture = texture;
        _batchClip = &c;
    }
    // Tints are straight colours; a premultiplied picture wants them premultiplied too. Fills always blend straight.
    const bool premultiply = texture && _premultiplied;
    const float a = std::clamp(c.color.a, 0.0f, 1.0f);
    const float k = premultiply ? a : 1.0f;
    const SDL_Color color{Byte(c.color.r * k), Byte(c.color.g * k), Byte(c.color.b * k), Byte(a)};
    const float u0 = source.x / width, v0 = source.y / height;
    const float u1 = (source.x + source.width) / width, v1 = (source.y + source.height) / height;
    const Vector2 o = c.quad.origin, x = c.quad.axisX, y = c.quad.axisY;
    // SDL's software renderer blits a quad whose corners make an upright rectangle as a plain copy, keeping only the
    // corners' source rectangle: right for an upright picture, wrong for a mirrored or quarter-turned one. Those get
    // a corner moved by a hair, too little to change a pixel, so they are drawn as the triangles they are.
    const bool upright = x.y == 0.0f && y.x == 0.0f && x.x > 0.0f && y.y > 0.0f;
    const float hair = _premultiplied || upright ? 0.0f : 1.0f / 1024.0f;
    const int first = static_cast<int>(_vertices.size());
    _vertices.push_back({{o.x, o.y}, color, {u0, v0}});
    _vertices.push_back({{o.x + x.x, o.y + x.y}, color, {u1, v0}});
    _vertices.push_back({{o.x + y.x, o.y + y.y}, color, {u0, v1}});
    _vertices.push_back({{o.x + x.x + y.x + hair, o.y + x.y + y.y}, color, {u1, v1}});
    // Both triangles share the diagonal from the origin, the layout the software renderer takes for a rectangle.
    for (const int i : {0, 1, 3, 0, 3, 2}) _indices.push_back(first + i);
}

void SdlRenderer::Flush() {
    if (!_vertices.empty() && _batchClip) {
        if (_batchClip->clipped) {
            const SDL_Rect clip{_batchClip->clipX0, _batchClip->clipY0, _batchClip->clipX1 - _batchClip->clipX0,
                                _batchClip->clipY1 - _batchClip->clipY0};
            SDL_RenderSetClipRect(_renderer, &clip);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        if (SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data(), static_cast<int>(_indices.size())) != 0) {
            static bool reported = false;  // once: a frame that cannot draw would flood the log
            if (!reported) Log::Error(std::string("Drawing failed: ") + SDL_GetError());
            reported = true;
        }
    }
    _vertices.clear();
    _indices.clear();
    _batchTexture = nullptr;
    _batchClip = nullptr;
}

}  // namespace Engine
