/*
 * Remembers line textures and line sizes in two maps keyed by pixel size, weight and text, and
 * asks the font source on a miss. Line heights pass straight through.
 */
#include "engine/render/FontCache.h"

namespace Engine {

std::shared_ptr<Texture> FontCache::Line(const std::string& utf8, int pixelSize, bool bold) {
    if (!_source || utf8.empty() || pixelSize <= 0) return nullptr;
    Key key{pixelSize, bold, utf8};
    if (const auto found = _lines.find(key); found != _lines.end()) return found->second;
    // Callers still holding a texture keep it alive through their own shared_ptr.
    if (_lines.size() >= _capacity) _lines.clear();
    auto line = _source->RenderLine(utf8, pixelSize, bold);
    // A null result is stored too, so a line that failed to render is not retried until the map is
    // emptied.
    _lines.emplace(std::move(key), line);
    return line;
}

Vector2Int FontCache::Measure(const std::string& utf8, int pixelSize, bool bold) {
    if (!_source || pixelSize <= 0) return {};
    Key key{pixelSize, bold, utf8};
    if (const auto found = _sizes.find(key); found != _sizes.end()) return found->second;
    if (_sizes.size() >= _capacity * 4) _sizes.clear();
    const Vector2Int size = _source->Measure(utf8, pixelSize, bold);
    _sizes.emplace(std::move(key), size);
    return size;
}

int FontCache::LineHeight(int pixelSize, bool bold) {
    return _source && pixelSize > 0 ? _source->LineHeight(pixelSize, bold) : 0;
}

}  // namespace Engine
