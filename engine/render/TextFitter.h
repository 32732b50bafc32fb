#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace Engine {

// How a label stands in its box: the lines it breaks into and the pixel size it is drawn at.
struct FittedText {
    int pixelSize = 0;
    std::vector<std::string> lines;
    Vector2Int extent;  // widest line and the block's height, in pixels
    bool fits = true;   // false when even the smallest size allowed spills over the box
};

// Shrinks a label that would spill over its box: the largest pixel size, from the authored one down to a floor,
// at which every line (broken at the box's width when wrapping) is no wider than the box and the block no taller.
// A label that fits at its authored size is drawn at it; one that spills even at the floor is drawn at the floor.
class TextFitter {
public:
    // `box` in pixels; a side of 0 or less sets no limit on that side.
    static FittedText Fit(const std::string& text, bool bold, bool wrap, int pixelSize, int minPixelSize, Vector2 box);
    // The lines and their extent at one pixel size.
    static FittedText LayOut(const std::string& text, bool bold, bool wrap, int pixelSize, Vector2 box);
};

}  // namespace Engine
