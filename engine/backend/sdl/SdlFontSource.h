#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/IFontSource.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace Engine {

// Text through SDL_ttf with the DejaVu fonts (Latin and Cyrillic). One opened font per pixel size and weight.
class SdlFontSource final : public IFontSource {
public:
    static constexpr const char* RegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    SdlFontSource();
    ~SdlFontSource() override;
    SdlFontSource(const SdlFontSource&) = delete;
    SdlFontSource& operator=(const SdlFontSource&) = delete;

    // False when SDL_ttf did not start; every call then answers with nothing.
    bool IsReady() const { return _ready; }
    std::shared_ptr<Texture> RenderLine(const std::string& utf8, int pixelSize, bool bold) override;
    Vector2Int Measure(const std::string& utf8, int pixelSize, bool bold) override;
    int LineHeight(int pixelSize, bool bold) override;

private:
    _TTF_Font* Font(int pixelSize, bool bold);

    bool _ready = false;
    std::map<std::pair<int, bool>, _TTF_Font*> _fonts;
};

}  // namespace Engine
