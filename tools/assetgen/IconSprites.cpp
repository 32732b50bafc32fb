/*
 * Paints the interface icons and adds one sprite job for each to the catalog's job list.
 * AddIconSprites pairs a name with a painter, and the painters draw at fixed pixel positions meant
 * for its 128 by 128 canvas. They build up a picture back to front, mostly through Glyph::Shape,
 * with plain fills and strokes for details that need no rim or gradient. Painters share the
 * constant colours below and change nothing but the canvas they are given.
 */
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Glyph.h"
#include "tools/assetgen/SpriteJob.h"

#include <cmath>
#include <string>
#include <utility>

namespace AssetGen {

namespace {

using Glyph::Ink;
constexpr float Pi = 3.14159265f;

// These colours are shared by several icons, so a change here recolours all of them; tints used in
// one place are written where they are used. Shape varies the colour it gets from top to bottom,
// so even White comes out shaded there, while FillPolygon with a colour takes it as given.
const Rgba Gold = Rgba::Hex(0xFFC93C);
const Rgba Blue = Rgba::Hex(0x4AA3F0);
const Rgba Green = Rgba::Hex(0x5CCB5F);
const Rgba Red = Rgba::Hex(0xF0524F);
const Rgba Purple = Rgba::Hex(0xA66CF0);
const Rgba Orange = Rgba::Hex(0xFF9838);
const Rgba White = Rgba::Hex(0xFFFFFF);
const Rgba Grey = Rgba::Hex(0xA7B0C0);

// Four points with an inner radius of 0.28 r give a thin, cross-like glint. It has no rim, so it
// goes on last, over finished shapes or the empty background.
void Sparkle(Canvas& c, float x, float y, float r) {
    c.FillPolygon(Glyph::Star(x, y, r, r * 0.28f, 4), White);
}

// Both states use the same outer star, so swapping one picture for the other does not shift the
// outline. The filled star gets a paler core and a glint, the empty one a darker core and no
// gloss.
void StarIcon(Canvas& c, bool filled) {
    const auto star = Glyph::Star(64, 68, 56, 25);
    if (filled) {
        Glyph::Shape(c, star, Gold, 6);
        c.FillPolygon(Glyph::Star(64, 68, 34, 15), Rgba::Hex(0xFFE27A, 0.55f));
        Sparkle(c, 42, 44, 9);
    } else {
        Glyph::Shape(c, star, Rgba::Hex(0x6C7488), 6, false);
        c.FillPolygon(Glyph::Star(64, 70, 40, 18), Rgba::Hex(0x4E5566));
    }
}

// The six facets below cover the whole outline, so of this first shape little more than the rim
// stays visible. Facets share their corners with the outline and with each other: moving a point
// such as {44, 54} means moving it in every facet that uses it, or the base colour shows through
// the gap.
void GemIcon(Canvas& c) {
    const std::vector<Vec2> outline{{30, 30}, {98, 30}, {120, 54}, {64, 116}, {8, 54}};
    Glyph::Shape(c, outline, Rgba::Hex(0x3DD6E8), 6, false);
    c.FillPolygon({{30, 30}, {98, 30}, {84, 54}, {44, 54}}, Rgba::Hex(0x9BF0F8));
    c.FillPolygon({{8, 54}, {44, 54}, {64, 116}}, Rgba::Hex(0x23A9C9));
    c.FillPolygon({{84, 54}, {120, 54}, {64, 116}}, Rgba::Hex(0x1B86B0));
    c.FillPolygon({{44, 54}, {84, 54}, {64, 116}}, Rgba::Hex(0x41CDE6));
    c.FillPolygon({{30, 30}, {44, 54}, {8, 54}}, Rgba::Hex(0x6FE3F0));
    c.FillPolygon({{98, 30}, {120, 54}, {84, 54}}, Rgba::Hex(0x2FB8D8));
    Sparkle(c, 46, 40, 10);
}

void CoinIcon(Canvas& c) {
    Glyph::Circle(c, 64, 64, 54, Gold, 6);
    // A ring of radius 42 inside the disc of radius 54 suggests a raised edge.
    c.StrokePolyline(Canvas::EllipsePoints(64, 64, 42, 42), 4, Rgba::Hex(0xD99A1E), true);
    Glyph::Shape(c, Glyph::Star(64, 66, 26, 11), Rgba::Hex(0xFFE27A), 3, false);
    Sparkle(c, 40, 36, 9);
}

// The two arrows are mirror images about x = 64: an angle a becomes Pi - a, so 1.15 Pi turns into
// -0.15 Pi and 2.7 Pi into -1.7 Pi. Both sweep 1.55 Pi, about 279 degrees. With y down a growing
// angle turns clockwise, which is why the clockwise arrow has the rising pair. Change both pairs
// together.
void UndoIcon(Canvas& c, bool clockwise) {
    const auto arrow = clockwise ? Glyph::ArcArrow(64, 68, 36, 20, Pi * 1.15f, Pi * 2.7f)
                                 : Glyph::ArcArrow(64, 68, 36, 20, -Pi * 0.15f, -Pi * 1.7f);
    Glyph::Shape(c, arrow, clockwise ? Green : Blue, 6);
}

void IncreaseIcon(Canvas& c) {
    Glyph::Shape(c, {{64, 8}, {112, 58}, {84, 58}, {84, 118}, {44, 118}, {44, 58}, {16, 58}}, Green, 6);
    // The plus overlaps the arrow's shaft, so it has to follow it; its thinner rim suits its
    // smaller size.
    Glyph::Shape(c,
                 {{92, 70},
                  {104, 70},
                  {104, 84},
                  {118, 84},
                  {118, 96},
                  {104, 96},
                  {104, 110},
                  {92, 110},
                  {92, 96},
                  {78, 96},
                  {78, 84},
                  {92, 84}},
                 Gold, 4, false);
}

// The handle slopes up to the right, and half its length of 92 at 45 degrees moves 32.5 pixels
// each way, so from (52, 76) it ends at about (84, 44), the centre of the head. The head is drawn
// second and hides that end.
void HammerIcon(Canvas& c) {
    Glyph::Shape(c, Glyph::Bar(52, 76, 92, 16, -Pi * 0.25f), Rgba::Hex(0xC4874A), 5);
    Glyph::Shape(c, Glyph::Bar(84, 44, 72, 32, Pi * 0.25f), Grey, 6);
    // Shifted 8 pixels up and to the left of the head's centre, this strip lights the upper long
    // side.
    c.FillPolygon(Glyph::Bar(76, 36, 44, 6, Pi * 0.25f), Rgba::Hex(0xE6EBF2));
}

// The fuse comes first because the neck and the body must cover its lower end. Stroking one path
// wide in ink and then narrow in colour gives an open line the dark edge that Shape gives to
// closed outlines; several icons below do the same.
void BombIcon(Canvas& c) {
    c.StrokePolyline({{78, 34}, {88, 22}, {100, 18}}, 9, Ink);
    c.StrokePolyline({{78, 34}, {88, 22}, {100, 18}}, 4, Rgba::Hex(0xD9C7A0));
    Glyph::Shape(c, Glyph::Bar(72, 40, 20, 16, -Pi * 0.25f), Grey, 5);
    Glyph::Circle(c, 58, 74, 44, Rgba::Hex(0x4A4F66), 6);
    c.FillEllipse(42, 58, 12, 8, Rgba::Hex(0xFFFFFF, 0.35f));
    // The spark is centred near the fuse's last point and painted last, so it hides the end of the
    // line.
    c.FillPolygon(Glyph::Star(104, 16, 14, 5, 6), Orange);
    c.FillPolygon(Glyph::Star(104, 16, 7, 3, 6), Rgba::Hex(0xFFF1A8));
}

// Paints one S-shaped arrow falling from y 34 to 94 and one rising from 94 to 34; the second
// covers the first where they cross.
void ShuffleIcon(Canvas& c) {
    auto arrow = [&](bool down, Rgba colour) {
        const float y0 = down ? 34 : 94, y1 = down ? 94 : 34;
        std::vector<Vec2> body;
        const int n = 20;
        std::vector<Vec2> top, bottom;
        for (int i = 0; i <= n; ++i) {
            const float k = static_cast<float>(i) / n;
            const float x = 12 + 84 * k;
            // Half a cosine wave eases the height, so the band is level at both ends and meets the
            // head squarely. For the falling arrow k = 0 gives 34, k = 0.25 about 43, k = 0.5
            // gives 64 and k = 1 gives 94.
            const float y = y0 + (y1 - y0) * (0.5f - 0.5f * std::cos(k * Pi));
            top.push_back({x, y - 8});
            bottom.push_back({x, y + 8});
        }
        // The outline follows the top edge, goes round the head and comes back along the bottom
        // edge, hence the reversed loop.
        body = top;
        body.push_back({96, y1 - 20});
        body.push_back({122, y1});
        body.push_back({96, y1 + 20});
        for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) {
            body.push_back(*it);
        }
        Glyph::Shape(c, body, colour, 6);
    };
    arrow(true, Orange);
    arrow(false, Purple);
}

// Serves both the build task and the home icon with different colours. The roof's base at y 64
// lies below the wall's top at 60, so the roof must follow the wall to hide the seam.
void HouseGlyph(Canvas& c, Rgba wall, Rgba roof) {
    Glyph::Shape(c, {{24, 60}, {104, 60}, {104, 116}, {24, 116}}, wall, 6);
    Glyph::Shape(c, {{64, 12}, {120, 64}, {8, 64}}, roof, 6);
    Glyph::Shape(c, {{54, 84}, {74, 84}, {74, 116}, {54, 116}}, Rgba::Hex(0x7A4A2E), 4, false);
}

// The handles are whole ellipses; the cup painted afterwards hides their inner parts. Both get
// their ink before either gets its gold.
void TrophyIcon(Canvas& c) {
    c.StrokePolyline(Canvas::EllipsePoints(28, 46, 16, 18), 12, Ink, true);
    c.StrokePolyline(Canvas::EllipsePoints(100, 46, 16, 18), 12, Ink, true);
    c.StrokePolyline(Canvas::EllipsePoints(28, 46, 16, 18), 5, Gold, true);
    c.StrokePolyline(Canvas::EllipsePoints(100, 46, 16, 18), 5, Gold, true);
    std::vector<Vec2> cup{{26, 18}, {102, 18}};
    // Half an ellipse from the right side through the bottom to the left. It starts at x 102 and
    // ends at x 26, in line with the two top corners, so the cup's sides are vertical.
    for (int i = 0; i <= 16; ++i) {
        const float a = Pi * static_cast<float>(i) / 16;
        cup.push_back({64 + std::cos(a) * 38, 52 + std::sin(a) * 34});
    }
    Glyph::Shape(c, cup, Gold, 6);
    Glyph::Shape(c, {{56, 84}, {72, 84}, {76, 100}, {52, 100}}, Gold, 5, false);
    Glyph::Shape(c, {{36, 100}, {92, 100}, {92, 116}, {36, 116}}, Rgba::Hex(0x8A5A3A), 5, false);
    Sparkle(c, 46, 36, 9);
}

// The blocks overlap, and the small one comes last so that it lies in front of the other two.
void RubbleIcon(Canvas& c) {
    Glyph::Shape(c, {{14, 110}, {30, 72}, {58, 66}, {70, 88}, {66, 112}}, Rgba::Hex(0x9EA2A8), 6);
    Glyph::Shape(c, {{58, 112}, {70, 60}, {100, 50}, {116, 80}, {112, 112}}, Rgba::Hex(0xB5AFA6), 6);
    Glyph::Shape(c, {{40, 112}, {50, 92}, {78, 94}, {84, 112}}, Rgba::Hex(0x9C6F55), 5);
    Sparkle(c, 96, 24, 14);
    Sparkle(c, 30, 40, 9);
}

// String, knot and body are painted in that order: the body reaches down to y 96 and overlaps the
// knot, whose upper corner is at 86.
void BalloonIcon(Canvas& c) {
    c.StrokePolyline({{64, 94}, {58, 104}, {68, 114}, {62, 124}}, 5, Ink);
    c.FillPolygon({{56, 98}, {72, 98}, {64, 86}}, Red.Scaled(0.8f));
    Glyph::Shape(c, Canvas::EllipsePoints(64, 52, 38, 44), Red, 6, false);
    c.FillEllipse(50, 34, 9, 14, Rgba::Hex(0xFFFFFF, 0.5f));
}

// A diamond for the top, with two side faces made by moving its front edges 12 pixels down. The
// right face is the darker one.
void TileIcon(Canvas& c) {
    Glyph::Shape(c, {{8, 76}, {64, 48}, {120, 76}, {64, 104}}, Rgba::Hex(0xB79C7E), 6, false);
    c.FillPolygon({{8, 76}, {64, 104}, {64, 116}, {8, 88}}, Rgba::Hex(0x8A7258));
    c.FillPolygon({{120, 76}, {64, 104}, {64, 116}, {120, 88}}, Rgba::Hex(0x6F5A46));
    // The side faces cover part of the rim along the diamond's front edges, so the lower
    // silhouette is inked again, from the left corner round to the right.
    c.StrokePolyline({{8, 76}, {8, 88}, {64, 116}, {120, 88}, {120, 76}}, 5, Ink);
    c.StrokePolyline({{40, 70}, {58, 78}, {62, 92}}, 2.5f, Rgba::Hex(0x6F5A46));
    Sparkle(c, 92, 28, 16);
    Sparkle(c, 40, 30, 9);
}

void ClockIcon(Canvas& c) {
    Glyph::Shape(c, {{54, 6}, {74, 6}, {74, 20}, {54, 20}}, Grey, 5, false);
    Glyph::Circle(c, 64, 72, 50, Red, 6);
    // Rim 0 skips the ink, so the white dial lies directly on the red case.
    Glyph::Circle(c, 64, 72, 38, White, 0, false);
    // Angle 0 points to three o'clock, so every third mark, the larger kind, falls on three, six,
    // nine or twelve.
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / 12;
        c.FillCircle(64 + std::cos(a) * 31, 72 + std::sin(a) * 31, i % 3 == 0 ? 3.2f : 1.8f, Ink);
    }
    // One stroke draws both hands through the centre; the red hub then covers the bend.
    c.StrokePolyline({{64, 46}, {64, 72}, {84, 82}}, 6, Ink);
    c.FillCircle(64, 72, 5, Red);
}

void StepsIcon(Canvas& c) {
    // Draws one footprint around (x, y). The helper at turns offsets from the foot's own axes into
    // canvas positions, with the toes towards negative dy, so a negative angle leans them left and
    // a positive one right.
    auto foot = [&](float x, float y, float angle) {
        const float ca = std::cos(angle), sa = std::sin(angle);
        auto at = [&](float dx, float dy) { return Vec2{x + dx * ca - dy * sa, y + dx * sa + dy * ca}; };
        std::vector<Vec2> sole;
        for (int i = 0; i < 24; ++i) {
            const float a = 2 * Pi * static_cast<float>(i) / 24;
            // The half towards the toes is 15 wide from the middle, the heel half 12.
            const float w = std::sin(a) < 0 ? 15.0f : 12.0f;
            sole.push_back(at(std::cos(a) * w, std::sin(a) * 24));
        }
        Glyph::Shape(c, sole, Blue, 5, false);
        for (int t = 0; t < 4; ++t) {
            // Toes are 6.5 apart, from -10 to 9.5, and the middle two sit 2 pixels further out: dy
            // is -27, -29, -29, -27.
            const Vec2 toe =
                at(-10.0f + 6.5f * static_cast<float>(t), -30.0f + std::fabs(static_cast<float>(t) - 1.5f) * 2);
            Glyph::Circle(c, toe.x, toe.y, t == 0 ? 5.0f : 4.0f, Blue, 3, false);
        }
    };
    foot(40, 82, -0.2f);
    foot(88, 50, 0.2f);
}

void GearIcon(Canvas& c) {
    std::vector<Vec2> gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // Four vertices make one tooth with its gap: two at radius 56, then two at 42. The 32
        // vertices are 11.25 degrees apart, so a tooth repeats every 45 degrees and its flanks
        // slope.
        const float a = 2 * Pi * (static_cast<float>(i) + 0.5f) / (teeth * 4);
        const float r = (i % 4 == 0 || i % 4 == 1) ? 56.0f : 42.0f;
        gear.push_back({64 + std::cos(a) * r, 64 + std::sin(a) * r});
    }
    Glyph::Shape(c, gear, Grey, 6);
    Glyph::Circle(c, 64, 64, 18, Rgba::Hex(0x5B6478), 5, false);
}

// The handle reaches from y 14 to 66; the bag starts at 44 and is painted later, so it hides the
// lower part.
void ShopIcon(Canvas& c) {
    c.StrokePolyline(Canvas::EllipsePoints(64, 40, 22, 26, 40), 12, Ink, false);
    c.StrokePolyline(Canvas::EllipsePoints(64, 40, 22, 26, 40), 5, Rgba::Hex(0xC4874A), false);
    Glyph::Shape(c, {{20, 44}, {108, 44}, {116, 118}, {12, 118}}, Orange, 6);
    Glyph::Shape(c, Glyph::Star(64, 82, 20, 9), Gold, 3, false);
}

void CardsIcon(Canvas& c) {
    const Rgba colours[3] = {Blue, Green, Orange};
    for (int i = 0; i < 3; ++i) {
        const float a = (static_cast<float>(i) - 1.0f) * 0.35f;
        // With Pi / 2 added, Bar's length runs down the picture, so the middle card is 76 wide and
        // 52 high. The others tilt 0.35 radians either way, centred at x 48 and 80, and the last
        // lies in front and carries the star.
        Glyph::Shape(c, Glyph::Bar(64 + (static_cast<float>(i) - 1) * 16, 66, 52, 76, a + Pi / 2), colours[i], 5);
    }
    Glyph::Shape(c, Glyph::Star(80, 68, 13, 6), White, 0, false);
}

// Both bars get their ink before either gets its colour; two calls to Shape would draw the second
// bar's rim across the first. A rim of 0 leaves out the ink.
void CrossShape(Canvas& c, float cx, float cy, float size, float width, Rgba colour, float rim) {
    const auto a = Glyph::Bar(cx, cy, size, width, Pi / 4), b = Glyph::Bar(cx, cy, size, width, -Pi / 4);
    if (rim > 0) {
        c.StrokePolyline(a, rim, Ink, true);
        c.StrokePolyline(b, rim, Ink, true);
        c.FillPolygon(a, Ink);
        c.FillPolygon(b, Ink);
    }
    c.FillPolygon(a, colour);
    c.FillPolygon(b, colour);
}

// A single outline of 12 corners, so the rim follows the outside and one gradient spans the whole
// sign.
void PlusShape(Canvas& c, Rgba colour) {
    Glyph::Shape(c,
                 {{50, 12},
                  {78, 12},
                  {78, 50},
                  {116, 50},
                  {116, 78},
                  {78, 78},
                  {78, 116},
                  {50, 116},
                  {50, 78},
                  {12, 78},
                  {12, 50},
                  {50, 50}},
                 colour, 6);
}

// The shackle goes first, and the body from y 56 down hides its lower part.
void LockIcon(Canvas& c) {
    c.StrokePolyline(Canvas::EllipsePoints(64, 50, 26, 30, 40), 18, Ink, false);
    c.StrokePolyline(Canvas::EllipsePoints(64, 50, 26, 30, 40), 9, Grey, false);
    Glyph::Shape(c, Canvas::RoundRectPoints(22, 56, 84, 62, 12), Gold, 6);
    Glyph::Circle(c, 64, 82, 9, Ink, 0, false);
    c.FillPolygon({{60, 84}, {68, 84}, {70, 104}, {58, 104}}, Ink);
}

void VideoIcon(Canvas& c, bool crossed) {
    Glyph::Shape(c, Canvas::RoundRectPoints(8, 34, 82, 62, 12), Purple, 6);
    Glyph::Shape(c, {{90, 58}, {120, 40}, {120, 90}, {90, 72}}, Purple, 6);
    Glyph::Shape(c, {{38, 50}, {62, 65}, {38, 80}}, White, 0, false);
    if (crossed) {
        c.StrokePolyline(Canvas::EllipsePoints(64, 64, 54, 54), 16, Ink, true);
        c.StrokePolyline(Canvas::EllipsePoints(64, 64, 54, 54), 9, Red, true);
        // The bar's length of 108 equals the ring's diameter, so its ends meet the ring's line.
        // The red bar is shorter and narrower than the ink, which leaves a dark border.
        c.FillPolygon(Glyph::Bar(64, 64, 108, 16, Pi / 4), Ink);
        c.FillPolygon(Glyph::Bar(64, 64, 104, 9, Pi / 4), Red);
    }
}

void MusicIcon(Canvas& c) {
    Glyph::Shape(c, {{40, 30}, {108, 14}, {108, 30}, {52, 44}, {52, 98}, {40, 98}}, Blue, 5, false);
    Glyph::Shape(c, {{96, 28}, {108, 26}, {108, 86}, {96, 86}}, Blue, 5, false);
    // The note heads follow the stems and hide their feet. Their right edges line up with the
    // stems: 34 + 18 = 52 and 90 + 18 = 108.
    Glyph::Shape(c, Canvas::EllipsePoints(34, 98, 18, 14), Blue, 5);
    Glyph::Shape(c, Canvas::EllipsePoints(90, 86, 18, 14), Blue, 5);
}

void SoundIcon(Canvas& c) {
    Glyph::Shape(c, {{10, 46}, {34, 46}, {64, 18}, {64, 110}, {34, 82}, {10, 82}}, Blue, 6);
    // Two waves of radius 22 and 40, each spanning 0.8 radians above and below the horizontal.
    for (int i = 0; i < 2; ++i) {
        const float r = 22.0f + 18.0f * static_cast<float>(i);
        std::vector<Vec2> arc;
        for (int k = 0; k <= 16; ++k) {
            const float a = -0.8f + 1.6f * static_cast<float>(k) / 16;
            arc.push_back({66 + std::cos(a) * r, 64 + std::sin(a) * r});
        }
        c.StrokePolyline(arc, 11, Ink);
        c.StrokePolyline(arc, 5, Blue);
    }
}

void VibrationIcon(Canvas& c) {
    Glyph::Shape(c, Canvas::RoundRectPoints(40, 12, 48, 104, 10), Rgba::Hex(0x5B6478), 6);
    c.FillRoundRect(47, 22, 34, 76, 4, Rgba::Hex(0x9FD8F6));
    c.FillCircle(64, 106, 4, Grey);
    // The side factor mirrors the zigzag about x = 64: it starts at x 24 or 104 and swings 8
    // pixels outwards.
    for (float side : {-1.0f, 1.0f}) {
        const float x = 64 + side * 40;
        std::vector<Vec2> zig{{x, 34}, {x + side * 8, 46}, {x, 58}, {x + side * 8, 70}, {x, 82}, {x + side * 8, 94}};
        c.StrokePolyline(zig, 9, Ink);
        c.StrokePolyline(zig, 4, Orange);
    }
}

void NumbersIcon(Canvas& c) {
    Glyph::Shape(c, Canvas::RoundRectPoints(10, 22, 108, 84, 18), Gold, 6);
    // A hash sign stands for the numbers on the units.
    for (float x : {50.0f, 76.0f}) {
        // The extra 0.18 radians tilts the uprights so that their tops lean right.
        c.FillPolygon(Glyph::Bar(x, 64, 64, 9, Pi / 2 + 0.18f), Ink);
    }
    for (float y : {52.0f, 76.0f}) {
        c.FillPolygon(Glyph::Bar(64, y, 66, 9, 0), Ink);
    }
}

void FlagIcon(Canvas& c) {
    Glyph::Shape(c, {{26, 10}, {38, 10}, {38, 120}, {26, 120}}, Rgba::Hex(0x8A5A3A), 5, false);
    // The cloth shares x = 38 with the pole's right edge, and the base comes last to cover the
    // pole's foot.
    Glyph::Shape(c, {{38, 14}, {112, 30}, {38, 72}}, Red, 6);
    Glyph::Shape(c, {{12, 112}, {56, 112}, {56, 122}, {12, 122}}, Grey, 4, false);
}

void PlayIcon(Canvas& c) {
    Glyph::Shape(c, {{32, 14}, {114, 64}, {32, 114}}, Green, 7);
}

void CheckIcon(Canvas& c) {
    Glyph::Shape(c, {{10, 66}, {30, 46}, {50, 68}, {98, 16}, {118, 36}, {50, 108}}, Green, 6);
}

}  // namespace

// Appends to jobs and leaves the entries already there alone.
void AddIconSprites(std::vector<AssetJob>& jobs) {
    // The name gives both the logical name and the path, so renaming an entry changes the two
    // together. Painters that take more than a canvas are wrapped in a lambda that fixes the other
    // arguments.
    const std::pair<std::string, std::function<void(Canvas&)>> icons[] = {
        {"Booster/Undo", [](Canvas& c) { UndoIcon(c, false); }},
        {"Booster/Increase", IncreaseIcon},
        {"Booster/DestroyChoose", HammerIcon},
        {"Booster/DestroyRandom", BombIcon},
        {"Booster/RandomPlacing", ShuffleIcon},
        {"Task/Build", [](Canvas& c) { HouseGlyph(c, Rgba::Hex(0xF2E6D0), Red); }},
        {"Task/Score", TrophyIcon},
        {"Task/ClearBroken", RubbleIcon},
        {"Task/CollectBalloon", BalloonIcon},
        {"Task/ClearTile", TileIcon},
        {"Limit/Time", ClockIcon},
        {"Limit/Steps", StepsIcon},
        {"Icon/StarFilled", [](Canvas& c) { StarIcon(c, true); }},
        {"Icon/StarEmpty", [](Canvas& c) { StarIcon(c, false); }},
        {"Icon/Gem", GemIcon},
        {"Icon/Coin", CoinIcon},
        {"Icon/Settings", GearIcon},
        {"Icon/Shop", ShopIcon},
        {"Icon/Collections", CardsIcon},
        {"Icon/Home", [](Canvas& c) { HouseGlyph(c, White, Blue); }},
        {"Icon/Replay", [](Canvas& c) { UndoIcon(c, true); }},
        {"Icon/Next", PlayIcon},
        {"Icon/Missions", FlagIcon},
        {"Icon/Close", [](Canvas& c) { CrossShape(c, 64, 64, 104, 26, White, 10); }},
        {"Icon/Cancel",
         [](Canvas& c) {
             Glyph::Circle(c, 64, 64, 54, Red, 6);
             // No rim here: the red disc already sets off the white cross.
             CrossShape(c, 64, 64, 64, 16, White, 0);
         }},
        {"Icon/Plus", [](Canvas& c) { PlusShape(c, Green); }},
        {"Icon/Check", CheckIcon},
        {"Icon/Lock", LockIcon},
        {"Icon/Ad", [](Canvas& c) { VideoIcon(c, false); }},
        {"Icon/NoAds", [](Canvas& c) { VideoIcon(c, true); }},
        {"Icon/Music", MusicIcon},
        {"Icon/Sound", SoundIcon},
        {"Icon/Vibration", VibrationIcon},
        {"Icon/Numbers", NumbersIcon},
    };
    for (const auto& [name, draw] : icons) {
        std::string logical = name;
        // "Booster/Undo" becomes the logical name "Booster.Undo", while the path keeps the slash:
        // sprites/ui/Booster/Undo.png.
        std::replace(logical.begin(), logical.end(), '/', '.');
        jobs.push_back(SpriteJob(logical, "sprites/ui/" + name + ".png", 128, 128, draw));
    }
}

}  // namespace AssetGen
