/*
 * Paints the interface widgets as stacked shapes and lists them as sprite jobs. The painters work
 * from back to front, so a rim is simply the part of a lower layer that the next one leaves bare.
 * They share no state and, apart from the arrow, take measures from the canvas they are given.
 * AddInterfaceSprites lets the other sprite groups add their jobs first, then appends the widgets
 * painted here, pairing each name and output path with a pixel size and a painter.
 */
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Glyph.h"
#include "tools/assetgen/SpriteJob.h"

#include <string>

namespace AssetGen {

namespace {

using Glyph::Ink;

// Raised button: a darker base a few pixels below the face gives the pressed-in depth; corners stay 9-slice safe.
void ButtonBackground(Canvas& c, Rgba colour) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillRoundRect(2, 6, w - 4, h - 8, 26, Ink);
    // On a 96 px high button this base ends at y 91 and the face at y 81, so 10 px of the darker
    // shade stay visible below the face.
    c.FillRoundRect(5, 9, w - 10, h - 14, 23, colour.Scaled(0.7f));
    c.FillRoundRect(5, 5, w - 10, h - 20, 23, [&](float, float y) { return colour.Scaled(1.08f - 0.2f * y / h); });
    c.FillRoundRect(14, 10, w - 28, (h - 20) * 0.38f, 14, Rgba::Hex(0xFFFFFF, 0.28f));
}

void Toggle(Canvas& c, bool on) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const Rgba track = on ? Rgba::Hex(0x5CCB5F) : Rgba::Hex(0xA7B0C0);
    c.FillRoundRect(2, 2, w - 4, h - 4, h / 2 - 2, Ink);
    // The track gets lighter towards the bottom, the reverse of the button face, which makes it
    // look sunken rather than raised.
    c.FillRoundRect(6, 6, w - 12, h - 12, h / 2 - 6,
                    [&](float, float y) { return track.Scaled(0.85f + 0.25f * y / h); });
    // The knob sits h / 2 from its end, the same point the track's rounded end curves around, so
    // the gap between them stays even. At 128x64 that is x 96 for on and 32 for off.
    const float knobX = on ? w - h / 2 : h / 2;
    c.FillCircle(knobX, h / 2 + 1.5f, h / 2 - 5, Ink.WithAlpha(0.4f));
    c.FillCircle(knobX, h / 2, h / 2 - 7, Ink);
    c.FillEllipse(knobX, h / 2, h / 2 - 10, h / 2 - 10,
                  [&](float, float y) { return Rgba::Hex(0xFFFFFF).Scaled(1.0f - 0.15f * y / h); });
}

void Panel(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillRoundRect(2, 4, w - 4, h - 6, 42, Ink);
    // The next layer is inset 10 px further on all four sides, which leaves an even blue band; the
    // radii shrink from 42 to 36 to 28 along with the insets so the corner curves stay close to
    // parallel.
    c.FillRoundRect(8, 8, w - 16, h - 18, 36, Rgba::Hex(0x5C7CC8));
    c.FillRoundRect(18, 18, w - 36, h - 38, 28,
                    [&](float, float y) { return Rgba::Hex(0xFFF7E8).Scaled(1.0f - 0.06f * y / h); });
}

void InnerPanel(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillRoundRect(2, 2, w - 4, h - 4, 20, Rgba::Hex(0xD9C9AE));
    // The darker layer shows 3 px at the sides and bottom but 5 px at the top, like a shadow cast
    // into a recess.
    c.FillRoundRect(5, 7, w - 10, h - 12, 17, Rgba::Hex(0xF1E6D2));
}

void Header(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The tails go first: they reach 40 px in while the ribbon starts at 24, so the ribbon hides
    // their inner ends. The notch height (h + 8) / 2 is midway between 22 and h - 14, which is y
    // 52 on a 96 px header.
    c.FillPolygon({{0, 22}, {40, 22}, {40, h - 14}, {0, h - 14}, {14, (h + 8) / 2}}, Rgba::Hex(0xB23A48));
    c.FillPolygon({{w, 22}, {w - 40, 22}, {w - 40, h - 14}, {w, h - 14}, {w - 14, (h + 8) / 2}}, Rgba::Hex(0xB23A48));
    c.FillRoundRect(24, 4, w - 48, h - 12, 16, Ink);
    c.FillRoundRect(28, 8, w - 56, h - 20, 12,
                    [&](float, float y) { return Rgba::Hex(0xF0524F).Scaled(1.1f - 0.25f * y / h); });
}

void CardFrame(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillRoundRect(2, 2, w - 4, h - 4, 18, Ink);
    c.FillRoundRect(6, 6, w - 12, h - 12, 14, Rgba::Hex(0xFFC93C));
    // The share of white falls from 0.6 at the top to 0 at the bottom, where the plain light blue
    // is left.
    c.FillRoundRect(12, 12, w - 24, h - 24, 10,
                    [&](float, float y) { return Rgba::Hex(0xCFE8FF).Mix(Rgba::Hex(0xFFFFFF), 0.6f * (1 - y / h)); });
}

void SliderBar(Canvas& c, bool fill) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    if (fill) {
        c.FillRoundRect(0, 0, w, h, h / 2,
                        [&](float, float y) { return Rgba::Hex(0x5CCB5F).Scaled(1.15f - 0.35f * y / h); });
        // The radius is half the highlight's height, so the strip ends in full half-circles like
        // the bar under it.
        c.FillRoundRect(6, 3, w - 12, h * 0.3f, h * 0.15f, Rgba::Hex(0xFFFFFF, 0.35f));
    } else {
        c.FillRoundRect(0, 0, w, h, h / 2, Ink);
        c.FillRoundRect(3, 4, w - 6, h - 7, h / 2 - 3, Rgba::Hex(0x4A4F66));
    }
}

void TutorialArrow(Canvas& c) {
    // These points are fixed for a 128x128 canvas and mirrored about x 64; unlike the other
    // widgets, the arrow does not follow a change of size.
    Glyph::Shape(c, {{40, 6}, {88, 6}, {88, 62}, {118, 62}, {64, 122}, {10, 62}, {40, 62}}, Rgba::Hex(0xFFC93C), 7);
}

void HintBubble(Canvas& c) {
    const float w = static_cast<float>(c.Width());
    std::vector<Vec2> bubble = Canvas::RoundRectPoints(4, 4, w - 8, 66, 26);
    c.FillPolygon({{w / 2 - 16, 60}, {w / 2 + 16, 60}, {w / 2, 92}}, Ink);
    c.FillRoundRect(2, 2, w - 4, 70, 28, Ink);
    // The white tail has to come after the Ink body: it starts inside the bubble at y 62 and
    // covers the body's rim between y 70 and 72. Drawn earlier, it would be cut off from the
    // bubble by a dark line.
    c.FillPolygon({{w / 2 - 11, 62}, {w / 2 + 11, 62}, {w / 2, 86}}, Rgba::Hex(0xFFFFFF));
    c.FillPolygon(bubble, [&](float, float y) { return Rgba::Hex(0xFFFFFF).Scaled(1.0f - 0.1f * y / 70); });
}

}  // namespace

void AddInterfaceSprites(std::vector<AssetJob>& jobs) {
    AddIconSprites(jobs);
    AddMenuSprites(jobs);
    AddGameSceneSprites(jobs);
    AddShopSprites(jobs);
    const std::pair<const char*, Rgba> buttons[] = {{"Green", Rgba::Hex(0x5CCB5F)},  {"Blue", Rgba::Hex(0x4AA3F0)},
                                                    {"Orange", Rgba::Hex(0xFF9838)}, {"Red", Rgba::Hex(0xF0524F)},
                                                    {"Purple", Rgba::Hex(0xA66CF0)}, {"Grey", Rgba::Hex(0xA7B0C0)}};
    for (const auto& [name, colour] : buttons) {
        const Rgba fill = colour;  // a lambda takes a copy, not the binding
        // The entry Green becomes the job Button.Green at sprites/ui/Button/Green.png. The painter
        // holds its colour by value because the jobs list outlives this function's table.
        jobs.push_back(SpriteJob(std::string("Button.") + name, std::string("sprites/ui/Button/") + name + ".png", 192,
                                 96, [fill](Canvas& c) { ButtonBackground(c, fill); }));
    }
    // A painter receives only the canvas, so the on/off choice is fixed in a lambda; painters
    // without such a choice are passed by name.
    jobs.push_back(SpriteJob("Toggle.On", "sprites/ui/Toggle/On.png", 128, 64, [](Canvas& c) { Toggle(c, true); }));
    jobs.push_back(SpriteJob("Toggle.Off", "sprites/ui/Toggle/Off.png", 128, 64, [](Canvas& c) { Toggle(c, false); }));
    jobs.push_back(SpriteJob("Window.Panel", "sprites/ui/Window/Panel.png", 384, 384, Panel));
    jobs.push_back(SpriteJob("Window.Inner", "sprites/ui/Window/Inner.png", 128, 128, InnerPanel));
    jobs.push_back(SpriteJob("Window.Header", "sprites/ui/Window/Header.png", 384, 96, Header));
    jobs.push_back(SpriteJob("Window.Card", "sprites/ui/Window/Card.png", 160, 200, CardFrame));
    jobs.push_back(
        SpriteJob("Slider.Back", "sprites/ui/Slider/Back.png", 256, 32, [](Canvas& c) { SliderBar(c, false); }));
    jobs.push_back(
        SpriteJob("Slider.Fill", "sprites/ui/Slider/Fill.png", 256, 32, [](Canvas& c) { SliderBar(c, true); }));
    jobs.push_back(SpriteJob("Tutorial.Arrow", "sprites/ui/Tutorial/Arrow.png", 128, 128, TutorialArrow));
    jobs.push_back(SpriteJob("Hint.Bubble", "sprites/ui/Hint/Bubble.png", 160, 96, HintBubble));
}

}  // namespace AssetGen
