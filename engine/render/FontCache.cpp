/*
 * Answers text lines and measurements from maps, asking the font source only for a size, weight
 * and text it does not hold. Line keeps its textures in order of last use and has MakeRoom drop
 * them from the old end; measured sizes and line heights stay outside the pixel budget.
 */
#include "engine/render/FontCache.h"

namespace Engine {
namespace {

constexpr std::size_t KeptSizes = 4096;

std::size_t PixelsOf(const std::shared_ptr<Texture>& line) {
    return line ? static_cast<std::size_t>(line->Width()) * static_cast<std::size_t>(line->Height()) : 0;
}

}  // namespace

std::shared_ptr<Texture> FontCache::Line(const std::string& utf8, int pixelSize, bool bold) {
    if (!_source || utf8.empty() || pixelSize <= 0) return nullptr;
    Key key{pixelSize, bold, utf8};
    if (const auto found = _lines.find(key); found != _lines.end()) {
        _uses.splice(_uses.begin(), _uses, found->second.use);
        found->second.frame = _frame;
        return found->second.line;
    }
    auto line = _source->RenderLine(utf8, pixelSize, bold);
    const std::size_t pixels = PixelsOf(line);
    // Room is made before the line is added, so the newcomer cannot evict itself; one larger than
    // the whole budget is still kept.
    MakeRoom(pixels);
    const auto added = _lines.emplace(std::move(key), Kept{line, {}, _frame}).first;
    // The list points at the key inside the map node, which std::map leaves in place until that
    // entry is erased.
    _uses.push_front(&added->first);
    added->second.use = _uses.begin();
    _pixels += pixels;
    return line;
}

// With a budget of 100, 90 kept and 30 coming, the oldest lines go until at most 70 remain.
void FontCache::MakeRoom(std::size_t pixels) {
    while (!_uses.empty() && _pixels + pixels > _pixelBudget) {
        const auto oldest = _lines.find(*_uses.back());
        if (oldest->second.frame == _frame) break;  // every line left is on screen
        _pixels -= PixelsOf(oldest->second.line);
        _uses.pop_back();
        _lines.erase(oldest);
    }
}

Vector2Int FontCache::Measure(const std::string& utf8, int pixelSize, bool bold) {
    if (!_source || pixelSize <= 0) return {};
    Key key{pixelSize, bold, utf8};
    if (const auto found = _sizes.find(key); found != _sizes.end()) return found->second;
    if (_sizes.size() >= KeptSizes) _sizes.clear();  // only numbers: emptying them at once is cheap
    const Vector2Int size = _source->Measure(utf8, pixelSize, bold);
    _sizes.emplace(std::move(key), size);
    return size;
}

int FontCache::LineHeight(int pixelSize, bool bold) {
    if (!_source || pixelSize <= 0) return 0;
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto found = _lineHeights.find(key); found != _lineHeights.end()) return found->second;
    const int height = _source->LineHeight(pixelSize, bold);
    _lineHeights.emplace(key, height);
    return height;
}

}  // namespace Engine
