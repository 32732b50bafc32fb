#include "engine/render/TextFitter.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/Text.h"

namespace Engine {

FittedText TextFitter::LayOut(const std::string& text, bool bold, bool wrap, int pixelSize, Vector2 box) {
    FittedText fitted;
    fitted.pixelSize = pixelSize;
    FontCache* fonts = Graphics::Fonts();
    const int maxWidth = wrap && box.x > 0.0f ? static_cast<int>(box.x) : 0;
    fitted.lines = Text::BreakLines(text, pixelSize, bold, maxWidth);
    if (!fonts) return fitted;
    for (const std::string& line : fitted.lines)
        fitted.extent.x = std::max(fitted.extent.x, fonts->Measure(line, pixelSize, bold).x);
    fitted.extent.y = fonts->LineHeight(pixelSize, bold) * static_cast<int>(fitted.lines.size());
    // Half a pixel of slack: the box's sides are rarely whole pixels, the glyphs' are.
    fitted.fits = (box.x <= 0.0f || static_cast<float>(fitted.extent.x) <= box.x + 0.5f) &&
                  (box.y <= 0.0f || static_cast<float>(fitted.extent.y) <= box.y + 0.5f);
    return fitted;
}

FittedText TextFitter::Fit(const std::string& text, bool bold, bool wrap, int pixelSize, int minPixelSize,
                           Vector2 box) {
    FittedText best = LayOut(text, bold, wrap, pixelSize, box);
    minPixelSize = std::clamp(minPixelSize, 1, pixelSize);
    if (best.fits || minPixelSize == pixelSize) return best;
    FittedText floor = LayOut(text, bold, wrap, minPixelSize, box);
    if (!floor.fits) return floor;
    // A smaller size never takes more room, so the largest size that fits lies between the floor and the authored
    // size: halve the gap until it closes, measuring a handful of sizes rather than every one.
    best = std::move(floor);
    int low = minPixelSize, high = pixelSize;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        FittedText tried = LayOut(text, bold, wrap, middle, box);
        if (tried.fits) {
            low = middle;
            best = std::move(tried);
        } else {
            high = middle;
        }
    }
    return best;
}

}  // namespace Engine
