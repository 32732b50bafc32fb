#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

// A parallelogram on the target, in target pixels (origin top left, y down): a source point (u, v) in [0, 1]^2
// (u to the right, v downwards) lands on origin + u * axisX + v * axisY. Rotation, scale and flips are all this.
struct Quad {
    Vector2 origin;
    Vector2 axisX;
    Vector2 axisY;
    static Quad Axis(float x, float y, float width, float height) { return {{x, y}, {width, 0.0f}, {0.0f, height}}; }
};

// Source region of a texture in texels (fractions allowed), y down like the texture's rows.
struct TexelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    static TexelRect Of(const RectInt& r) {
        return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                static_cast<float>(r.height)};
    }
};

// Draws into a texture in memory. Every frame of the game, windowed or headless, is drawn by this one class; the
// window only shows the result. A deferred renderer records the calls and draws them at Flush, the frame cut into
// horizontal bands drawn side by side on a few threads; every pixel comes out as an immediate draw makes it.
class SoftwareRenderer {
public:
    enum class Mode { Immediate, Deferred };

    explicit SoftwareRenderer(Texture& target, Mode mode = Mode::Immediate) : _target(target), _mode(mode) {}
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    Texture& Target() { return _target; }
    // Limits drawing to a box of target pixels [x0, x1) x [y0, y1) until ResetClip.
    void SetClip(int x0, int y0, int x1, int y1);
    void ResetClip();
    void Clear(Color color);
    // Fills a parallelogram with a colour, blended over what is there.
    void FillQuad(const Quad& quad, Color color);
    // Maps a region of a texture onto a parallelogram, sampled bilinearly, multiplied by a tint.
    void DrawTexture(const Texture& texture, TexelRect source, const Quad& quad, Color tint);
    // The same for a texture that may go away before a deferred draw happens (text lines): it is kept until then.
    void DrawTexture(std::shared_ptr<const Texture> texture, TexelRect source, const Quad& quad, Color tint);
    // Draws what a deferred renderer recorded; nothing for an immediate one.
    void Flush();

    // Integer tint and alpha, 0..256 (premultiplied).
    struct Tint {
        int r, g, b, a;
    };

private:
    struct Bounds {
        int x0, y0, x1, y1;
    };
    bool ClipBounds(const Quad& quad, Bounds& bounds) const;
    // Draws at once, sampling this very texture (DrawTexture has picked the level).
    void Raster(const Texture& texture, TexelRect source, const Quad& quad, Color tint);
    static bool IsPixelExact(const Texture& texture, TexelRect source, const Quad& quad);
    void BlitExact(const Texture& texture, TexelRect source, const Quad& quad, const Tint& tint, const Bounds& bounds);
    static bool SpanInside(float start, float step, int& k0, int& k1);

    struct Command {
        const Texture* texture;  // none: a fill
        std::shared_ptr<const Texture> keep;
        TexelRect source;
        Quad quad;
        Color color;
        bool clipped;
        Bounds clip;
    };
    void Run(const Command& command);

    Texture& _target;
    Mode _mode;
    bool _clipped = false;
    Bounds _clip{};
    std::vector<Command> _commands;
};

}  // namespace Engine
