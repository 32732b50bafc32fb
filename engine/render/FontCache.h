#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/IFontSource.h"

namespace Engine {

// Keeps rendered lines so a label that does not change costs no glyph work per frame. Bounded: when full it is
// emptied at once, which is cheap next to the rendering it saves and never lets a ticking counter grow it forever.
class FontCache {
public:
    explicit FontCache(std::shared_ptr<IFontSource> source, std::size_t capacity = 1024)
        : _source(std::move(source)), _capacity(capacity) {}
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    std::shared_ptr<Texture> Line(const std::string& utf8, int pixelSize, bool bold);
    Vector2Int Measure(const std::string& utf8, int pixelSize, bool bold);
    int LineHeight(int pixelSize, bool bold);
    std::size_t Size() const { return _lines.size(); }
    IFontSource* Source() const { return _source.get(); }

private:
    using Key = std::tuple<int, bool, std::string>;
    std::shared_ptr<IFontSource> _source;
    std::size_t _capacity;
    std::map<Key, std::shared_ptr<Texture>> _lines;
    std::map<Key, Vector2Int> _sizes;
};

}  // namespace Engine
