#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/render/IFontSource.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace Engine {

// Text through SDL_ttf with the DejaVu fonts (Latin and Cyrillic). One opened font per pixel size and weight, the
// few used last kept open: a size seen once (a label in the middle of a resize) is closed again once others came.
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
    // Fonts opened and not yet closed.
    std::size_t OpenFonts() const { return _fonts.size(); }

private:
    static constexpr std::size_t KeptFonts = 12;
    using Key = std::pair<int, bool>;

    _TTF_Font* Font(int pixelSize, bool bold);

    bool _ready = false;
    std::list<std::pair<Key, _TTF_Font*>> _fonts;  // the most recently used first
    std::set<Key> _failed;                         // each logged once
};

}  // namespace Engine
