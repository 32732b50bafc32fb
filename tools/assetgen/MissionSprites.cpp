#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Glyph.h"
#include "tools/assetgen/SpriteJob.h"

#include <string>

namespace AssetGen {

namespace {

using Glyph::Ink;

const Rgba Gold = Rgba::Hex(0xFFC93C);
const Rgba White = Rgba::Hex(0xFFFFFF);
constexpr float SocketX = 60.0f;

// A mission's row on the list: a raised bar in the colour of its state with a round socket at the left for the
// number (or the padlock), drawn at the row's own shape so it is never stretched.
void MissionRow(Canvas& c, Rgba colour) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillRoundRect(2, 4, w - 4, h - 6, 26, Ink);
    c.FillRoundRect(6, 8, w - 12, h - 14, 22, colour.Scaled(0.68f));
    c.FillRoundRect(6, 6, w - 12, h - 18, 22, [&](float, float y) { return colour.Scaled(1.1f - 0.22f * y / h); });
    c.FillRoundRect(18, 10, w - 36, (h - 18) * 0.3f, 12, Rgba::Hex(0xFFFFFF, 0.25f));
    c.FillCircle(SocketX, h / 2 - 2, 33, Ink.WithAlpha(0.35f));
    c.FillCircle(SocketX, h / 2 - 3, 30, colour.Scaled(0.78f));
}

// The blocked row carries its padlock in the socket, since a blocked button hides its number.
void BlockedRow(Canvas& c) {
    MissionRow(c, Rgba::Hex(0x8D95A8));
    const float cx = SocketX, cy = c.Height() / 2.0f - 3;
    c.StrokePolyline(Canvas::EllipsePoints(cx, cy - 6, 11, 13, 40), 9, Ink, false);
    c.StrokePolyline(Canvas::EllipsePoints(cx, cy - 6, 11, 13, 40), 4, Rgba::Hex(0xD6DBE6), false);
    Glyph::Shape(c, Canvas::RoundRectPoints(cx - 17, cy - 3, 34, 25, 6), Gold, 3);
    Glyph::Circle(c, cx, cy + 7, 4, Ink, 0, false);
    c.FillPolygon({{cx - 2, cy + 8}, {cx + 2, cy + 8}, {cx + 3, cy + 17}, {cx - 3, cy + 17}}, Ink);
}

// Three star places side by side, the first `filled` of them gold; the list shows one such strip per button.
void StarStrip(Canvas& c, int filled) {
    const float h = static_cast<float>(c.Height());
    for (int i = 0; i < 3; ++i) {
        const float cx = h / 2 + static_cast<float>(i) * h;
        const float cy = h / 2 + (i == 1 ? 0.0f : 4.0f);  // the middle star stands a little higher
        const auto star = Glyph::Star(cx, cy, h * 0.46f, h * 0.2f);
        if (i < filled) {
            Glyph::Shape(c, star, Gold, 4);
            c.FillPolygon(Glyph::Star(cx, cy, h * 0.26f, h * 0.11f), Rgba::Hex(0xFFE27A, 0.55f));
        } else {
            Glyph::Shape(c, star, Rgba::Hex(0x6C7488), 4, false);
            c.FillPolygon(Glyph::Star(cx, cy + 1, h * 0.3f, h * 0.13f), Rgba::Hex(0x4E5566));
        }
    }
}

// A pointing hand, finger up, for the tutorial's touch steps.
void TutorialHand(Canvas& c) {
    const Rgba skin = Rgba::Hex(0xFFD7B0);
    Glyph::Shape(c, Canvas::RoundRectPoints(50, 8, 26, 70, 13), skin, 6, false);
    Glyph::Shape(c, Canvas::RoundRectPoints(28, 56, 74, 62, 22), skin, 6, false);
    // the folded fingers' knuckles down the right side
    for (int i = 0; i < 3; ++i) {
        const float y = 60.0f + static_cast<float>(i) * 16;
        c.FillRoundRect(74, y, 28, 14, 7, Ink);
        c.FillRoundRect(76, y + 2, 24, 10, 5, skin);
    }
    Glyph::Shape(c, {{30, 66}, {14, 52}, {8, 60}, {28, 86}}, skin, 5, false);
    c.FillRoundRect(54, 12, 18, 10, 5, White.WithAlpha(0.7f));
}

}  // namespace

void AddMissionSprites(std::vector<AssetJob>& jobs) {
    const std::pair<const char*, Rgba> rows[] = {{"Opened", Rgba::Hex(0xFF9838)}, {"Finished", Rgba::Hex(0x5CCB5F)}};
    for (const auto& [name, colour] : rows) {
        const Rgba fill = colour;  // a lambda takes a copy, not the binding
        jobs.push_back(SpriteJob(std::string("MissionButton.") + name,
                                 std::string("sprites/ui/MissionButton/") + name + ".png", 512, 96,
                                 [fill](Canvas& c) { MissionRow(c, fill); }));
    }
    jobs.push_back(SpriteJob("MissionButton.Blocked", "sprites/ui/MissionButton/Blocked.png", 512, 96, BlockedRow));
    for (int filled = 0; filled <= 3; ++filled)
        jobs.push_back(SpriteJob("MissionStars." + std::to_string(filled),
                                 "sprites/ui/MissionStars/" + std::to_string(filled) + ".png", 192, 64,
                                 [filled](Canvas& c) { StarStrip(c, filled); }));
    jobs.push_back(SpriteJob("Tutorial.Hand", "sprites/ui/Tutorial/Hand.png", 128, 128, TutorialHand));
}

}  // namespace AssetGen
