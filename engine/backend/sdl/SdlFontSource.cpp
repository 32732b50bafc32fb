/*
 * Measures and renders lines of text with SDL_ttf, opening fonts as sizes are asked for. Every
 * request goes through Font, which keeps a short list ordered by last use and closes the one at
 * its end when full. A font pointer therefore holds only until a later Font call, and the methods
 * here fetch it anew each time.
 */
#include "engine/backend/sdl/SdlFontSource.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/core/Log.h"

namespace Engine {

SdlFontSource::SdlFontSource() {
    _ready = TTF_Init() == 0;
    if (!_ready) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

SdlFontSource::~SdlFontSource() {
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
    if (_ready) TTF_Quit();
}

_TTF_Font* SdlFontSource::Font(int pixelSize, bool bold) {
    if (!_ready || pixelSize <= 0) return nullptr;
    // Sizes above 512 share one font: 600 and 900 both get the 512 one.
    const Key key{std::min(pixelSize, 512), bold};
    const auto found =
        std::find_if(_fonts.begin(), _fonts.end(), [&key](const auto& kept) { return kept.first == key; });
    if (found != _fonts.end()) {
        // Splicing moves the node without copying it, so found stays valid for the return.
        _fonts.splice(_fonts.begin(), _fonts, found);
        return found->second;
    }
    if (_failed.contains(key)) return nullptr;
    TTF_Font* font = TTF_OpenFont(bold ? BoldPath : RegularPath, key.first);
    if (!font) {
        Log::Error(std::string("Cannot open font: ") + TTF_GetError());
        // A failed size and weight is not tried again while this object lives.
        _failed.insert(key);
        return nullptr;
    }
    if (_fonts.size() >= KeptFonts) {
        TTF_CloseFont(_fonts.back().second);
        _fonts.pop_back();
    }
    _fonts.emplace_front(key, font);
    return font;
}

std::shared_ptr<Texture> SdlFontSource::RenderLine(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || utf8.empty()) return nullptr;
    // White glyphs: premultiplied, every channel carries the coverage.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    auto texture = SdlImages::FromSurface(rendered, utf8);
    if (rendered) SDL_FreeSurface(rendered);
    return texture;
}

Vector2Int SdlFontSource::Measure(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    int w = 0, h = 0;
    // Empty text has no width but keeps the font's height.
    if (utf8.empty()) return {0, TTF_FontHeight(font)};
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return {};
    return {w, h};
}

int SdlFontSource::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    // The distance between baselines, which can differ from the height Measure gives.
    return font ? TTF_FontLineSkip(font) : 0;
}

}  // namespace Engine
