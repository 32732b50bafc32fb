/*
 * Records draws as commands in call order and drops those that could show nothing. FillQuad and
 * DrawTexture filter their input and pass the rest to Add, which stamps the current clip box on
 * the command. The clip is state that lasts until ResetClip; Clear replaces the background and
 * commands but leaves the clip as it is.
 */
#include "engine/render/DrawList.h"

namespace Engine {

void DrawList::Clear(Color background) {
    _background = background;
    _commands.clear();
}

void DrawList::SetClip(int x0, int y0, int x1, int y1) {
    _clipped = true;
    _clip[0] = x0;
    _clip[1] = y0;
    _clip[2] = x1;
    _clip[3] = y1;
}

void DrawList::ResetClip() {
    _clipped = false;
}

void DrawList::FillQuad(const Quad& quad, Color color) {
    // A null texture marks the command as a plain fill.
    if (color.a > 0.0f) Add(nullptr, {}, quad, color);
}

void DrawList::DrawTexture(std::shared_ptr<const Texture> texture, TexelRect source, const Quad& quad, Color tint) {
    if (!texture || tint.a <= 0.0f || texture->Width() == 0 || texture->Height() == 0) return;
    if (source.width <= 0.0f || source.height <= 0.0f) return;
    Add(std::move(texture), source, quad, tint);
}

void DrawList::Add(std::shared_ptr<const Texture> texture, TexelRect source, const Quad& quad, Color color) {
    DrawCommand command{std::move(texture), source, quad, color};
    if (_clipped) {
        // The bounds are half-open, so x0 equal to x1 is already empty.
        if (_clip[0] >= _clip[2] || _clip[1] >= _clip[3]) return;  // nothing of it can show
        command.clipped = true;
        command.clipX0 = _clip[0];
        command.clipY0 = _clip[1];
        command.clipX1 = _clip[2];
        command.clipY1 = _clip[3];
    }
    _commands.push_back(std::move(command));
}

}  // namespace Engine
