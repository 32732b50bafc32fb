#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

// Turns a line of UTF-8 text into pixels. The SDL backend answers with SDL_ttf and the DejaVu fonts; the render
// module only lays lines out and draws them.
class IFontSource {
public:
    virtual ~IFontSource() = default;
    // White glyphs on transparent, premultiplied; null for an empty line or when the text cannot be drawn.
    virtual std::shared_ptr<Texture> RenderLine(const std::string& utf8, int pixelSize, bool bold) = 0;
    // Width and height in pixels of the line as RenderLine would draw it.
    virtual Vector2Int Measure(const std::string& utf8, int pixelSize, bool bold) = 0;
    virtual int LineHeight(int pixelSize, bool bold) = 0;
};

}  // namespace Engine
