#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/IFontSource.h"

namespace Engine {

// Keeps rendered lines so a label that does not change costs no glyph work per frame. Bounded by the pixels it
// keeps: when a new line would pass the budget, the lines drawn longest ago go first, so a ticking counter or a
// score that changes every swipe never grows it (nor the textures the drawing uploads for its lines). A line drawn
// in the frame being gathered never goes: a screen with more text than the budget is over it for a while rather
// than rendered anew every frame.
class FontCache {
public:
    // A quarter of a 1080x1920 screen covered in text, about what the busiest screen of the game shows.
    static constexpr std::size_t DefaultPixelBudget = std::size_t{512} << 10;

    explicit FontCache(std::shared_ptr<IFontSource> source, std::size_t pixelBudget = DefaultPixelBudget)
        : _source(std::move(source)), _pixelBudget(pixelBudget) {}
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // A new frame is being gathered: the lines drawn in it are kept whatever the budget.
    void StartFrame() { ++_frame; }
    std::shared_ptr<Texture> Line(const std::string& utf8, int pixelSize, bool bold);
    Vector2Int Measure(const std::string& utf8, int pixelSize, bool bold);
    int LineHeight(int pixelSize, bool bold);
    std::size_t Size() const { return _lines.size(); }
    // Pixels of the lines kept.
    std::size_t Pixels() const { return _pixels; }
    IFontSource* Source() const { return _source.get(); }

private:
    using Key = std::tuple<int, bool, std::string>;
    struct Kept {
        std::shared_ptr<Texture> line;
        std::list<const Key*>::iterator use;
        std::uint64_t frame = 0;
    };

    void MakeRoom(std::size_t pixels);

    std::shared_ptr<IFontSource> _source;
    std::size_t _pixelBudget;
    std::size_t _pixels = 0;
    std::uint64_t _frame = 0;
    std::map<Key, Kept> _lines;
    std::list<const Key*> _uses;  // the most recently drawn first
    std::map<Key, Vector2Int> _sizes;
    std::map<std::pair<int, bool>, int> _lineHeights;
};

}  // namespace Engine
