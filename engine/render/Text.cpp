/*
 * Turns a label's string into line textures in the draw list, wrapped, shrunk and aligned to its
 * quad. Draw picks a render size, asks Fit for the lines and places them one below the other. Fit
 * strips the tags and hands the text to TextFitter, which calls back into BreakLines for each size
 * it tries. One fit is cached in mutable members, so const calls change state: a reference from
 * Fitted shows whichever fit was made last.
 */
#include "engine/render/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"

namespace Engine {
namespace {
// Matches a whole name or a name followed by '=': "color=yellow" passes, "bold" does not. Case
// matters.
bool IsTag(const std::string& inner) {
    static const char* names[] = {"color", "/color", "b", "/b", "i", "/i", "size", "/size"};
    for (const char* name : names) {
        const std::string n = name;
        if (inner == n || (inner.size() > n.size() && inner.compare(0, n.size(), n) == 0 && inner[n.size()] == '='))
            return true;
    }
    return false;
}
// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx), so the two-byte "в" counts
// as one.
std::size_t Characters(const std::string& utf8) {
    std::size_t count = 0;
    for (const char byte : utf8)
        if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U) ++count;
    return count;
}

// The word from `pos` to the next space, with the words that follow it while it is one or two characters long: a
// sign stays with its number ("- 2048") and a short preposition with its noun ("в миссии"). Returns where the next
// word starts.
std::size_t NextWord(const std::string& paragraph, std::size_t pos, std::string& word) {
    word.clear();
    while (pos < paragraph.size()) {
        const std::size_t space = std::min(paragraph.find(' ', pos), paragraph.size());
        const std::string part = paragraph.substr(pos, space - pos);
        word += word.empty() ? part : " " + part;
        // Steps past the space; after the last word this is size + 1, which ends the caller's loop
        // too.
        pos = space + 1;
        // An empty part from a doubled space counts as zero characters, so the loop goes on to the
        // next word.
        if (Characters(part) > 2) break;
    }
    return pos;
}
}  // namespace

std::string Text::StripTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            // Unknown or unclosed tags stay as text. In "a < b <b>x" the first '<' pairs with the
            // '>' of <b>, fails the test and is kept alone, so <b> is still found.
            if (close != std::string::npos && IsTag(text.substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> Text::BreakLines(const std::string& text, int pixelSize, bool bold, int maxWidth) {
    std::vector<std::string> lines;
    FontCache* fonts = Graphics::Fonts();
    std::size_t start = 0;
    // With <= an empty text still gives one empty line, and "a\n" gives "a" and "".
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        if (maxWidth <= 0 || !fonts || fonts->Measure(paragraph, pixelSize, bold).x <= maxWidth) {
            lines.push_back(paragraph);
        } else {
            // Greedy word wrap; a word longer than the width stands on its own line.
            std::string line;
            std::size_t pos = 0;
            while (pos < paragraph.size()) {
                std::string word;
                pos = NextWord(paragraph, pos, word);
                const std::string candidate = line.empty() ? word : line + " " + word;
                // The empty check lets an overlong word start a line without pushing a blank one
                // before it.
                if (!line.empty() && fonts->Measure(candidate, pixelSize, bold).x > maxWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
            }
            lines.push_back(line);
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

const FittedText& Text::Fitted(const UiPlacement& placement) const {
    const Quad& q = placement.quad;
    return Fit(static_cast<int>(std::lround(fontSize * placement.pixelsPerUnit)),
               {std::fabs(q.axisX.x) + std::fabs(q.axisY.x), std::fabs(q.axisY.y) + std::fabs(q.axisX.y)});
}

const FittedText& Text::Fit(int pixelSize, Vector2 box) const {
    FitKey key{text, pixelSize, static_cast<int>(std::lround(static_cast<float>(pixelSize) * minFontScale)),
               box,  bold,      wrap};
    // Alignment and tint are not in the key because they do not affect the lines; a new field that
    // does must be added to it.
    if (key == _fitKey) return _fitted;
    _fitted = pixelSize > 0 ? TextFitter::Fit(StripTags(text), bold, wrap, pixelSize, key.minPixelSize, key.box)
                            : FittedText{};
    _fitKey = std::move(key);
    return _fitted;
}

// Remembers the size it was given, so call it once per draw: a second call with the same size
// would count as settled.
int Text::RenderSize(float wantedSize) const {
    const bool settled = _lastWantedSize < 0.0f || wantedSize == _lastWantedSize;
    _lastWantedSize = wantedSize;
    const int exact = static_cast<int>(std::lround(wantedSize));
    // Returns before log2 sees zero or a negative size. While changing, 50 becomes 2^5.75, about
    // 54, and Draw scales by 50/54.
    if (settled || exact <= 0) return exact;
    // Quarter steps of a doubling: a label growing from nothing to its size meets a dozen of them, not one a frame.
    return std::max(1, static_cast<int>(std::lround(std::exp2(std::round(std::log2(wantedSize) * 4.0f) / 4.0f))));
}

void Text::Draw(DrawList& frame, const UiPlacement& placement) const {
    FontCache* fonts = Graphics::Fonts();
    if (!fonts || text.empty()) return;
    const float wantedSize = fontSize * placement.pixelsPerUnit;
    const int pixelSize = static_cast<int>(std::lround(wantedSize));
    const int renderSize = RenderSize(wantedSize);
    if (pixelSize <= 0 || renderSize <= 0) return;
    // Drawn pixels per rendered pixel: 1 at rest.
    const float k = static_cast<float>(pixelSize) / static_cast<float>(renderSize);
    const Quad& q = placement.quad;
    // A flipped quad has a negative axis: origin 300 with axis -100 gives a left edge of 200.
    const float left = std::min({q.origin.x, q.origin.x + q.axisX.x});
    const float top = std::min({q.origin.y, q.origin.y + q.axisY.y});
    const float width = std::fabs(q.axisX.x) + std::fabs(q.axisY.x);
    const float height = std::fabs(q.axisY.y) + std::fabs(q.axisX.y);

    // While the size changes the lines are fitted and rendered at the stepped size, then drawn scaled by k.
    const FittedText& fitted = Fit(renderSize, {width / k, height / k});
    if (fitted.pixelSize <= 0) return;
    const auto& lines = fitted.lines;
    const float lineHeight = static_cast<float>(fonts->LineHeight(fitted.pixelSize, bold)) * k;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Relies on TextAnchor's order, three columns per row: MiddleRight is 5, so column 2, row 1.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float y = row == 0 ? top : row == 1 ? top + (height - blockHeight) / 2 : top + height - blockHeight;
    const Color tint = DrawColor(placement);
    for (const std::string& line : lines) {
        if (const auto texture = fonts->Line(line, fitted.pixelSize, bold)) {
            const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
            const float w = tw * k, h = th * k;
            const float x = column == 0 ? left : column == 1 ? left + (width - w) / 2 : left + width - w;
            const float px = std::round(x), py = std::round(y);  // whole pixels keep glyphs sharp
            frame.DrawTexture(texture, {0, 0, tw, th}, Quad::Axis(px, py, w, h), tint);
        }
        // Advances even when a line has no texture, so blank lines keep their height; y itself
        // stays unrounded so rounding does not add up.
        y += lineHeight;
    }
}

}  // namespace Engine
