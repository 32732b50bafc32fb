#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace Engine {

// One thing to draw: a region of a texture mapped onto a parallelogram and multiplied by a tint, or without a
// texture a parallelogram filled with the colour; inside a box of target pixels [x0, x1) x [y0, y1) when clipped.
struct DrawCommand {
    std::shared_ptr<const Texture> texture;
    TexelRect source;
    Quad quad;
    Color color;
    bool clipped = false;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
    bool operator==(const DrawCommand&) const = default;
};

// A frame as a list of draws in order, over a background colour. The frame renderer makes one each frame and a
// backend's renderer draws it; two lists that compare equal draw the same picture, which is how a frame at rest is
// known and not drawn again. Commands hold their textures, so a text line dropped from its cache meanwhile still
// draws.
class DrawList {
public:
    explicit DrawList(Vector2Int size = {}) : _size(size) {}

    Vector2Int Size() const { return _size; }
    Color Background() const { return _background; }
    const std::vector<DrawCommand>& Commands() const { return _commands; }

    // Starts the frame over with a background colour.
    void Clear(Color background);
    // Limits the draws that follow to a box of target pixels [x0, x1) x [y0, y1) until ResetClip.
    void SetClip(int x0, int y0, int x1, int y1);
    void ResetClip();
    void FillQuad(const Quad& quad, Color color);
    // Draws nothing for a missing texture or a tint with no alpha.
    void DrawTexture(std::shared_ptr<const Texture> texture, TexelRect source, const Quad& quad, Color tint);

    bool operator==(const DrawList&) const = default;

private:
    void Add(std::shared_ptr<const Texture> texture, TexelRect source, const Quad& quad, Color color);

    Vector2Int _size;
    Color _background = Color::Black();
    std::vector<DrawCommand> _commands;
    bool _clipped = false;
    int _clip[4] = {0, 0, 0, 0};
};

}  // namespace Engine
