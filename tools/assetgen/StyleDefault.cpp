/*
 * Paints one house whose colours, size and extras all follow from the level. Nothing is
 * depth-sorted: parts are painted from back to front, so later shapes cover earlier ones. The
 * order is shadow, wing, main block with roof, chimney, door, corner tower and bushes. The outline
 * colour is stored in the painter before the first shape because later strokes read it from there.
 */
#include "tools/assetgen/BuildingStyles.h"
#include "tools/assetgen/StyleKit.h"

namespace AssetGen {

// Friendly painted houses: pastel walls, bright roofs, more storeys and wings as the value grows.
void DrawDefaultHouse(IsoPainter& p, int level) {
    const float t = Kit::Fraction(level);
    // Each level moves the hue by 0.061, so levels 1 to 17 go about once round the colour wheel,
    // and the roof sits 0.47 further on, nearly opposite. The sums pass 1 at higher levels, so Hsv
    // has to accept that.
    const float hue = 0.03f + 0.061f * static_cast<float>(level - 1);
    const Rgba wall = Rgba::Hsv(hue, 0.26f + 0.1f * t, 0.98f);
    const Rgba roof = Rgba::Hsv(hue + 0.47f, 0.6f, 0.86f - 0.12f * t);
    const Rgba trim = Rgba::Hex(0xFFFFFF);
    p.outline = wall.Mix(Rgba::Hex(0x2A2540), 0.82f).WithAlpha(0.92f);

    // One more storey every three levels: levels 1 to 3 have one, 4 to 6 have two, and 16 reaches
    // the cap of six.
    const int storeys = std::min(6, 1 + (level - 1) / 3);
    // Half the house's extent along u and v, as the blocks run from -a to a and from -b to b.
    const float a = 0.21f + 0.15f * t, b = 0.2f + 0.13f * t;
    const float groundFloor = 28, floorHeight = 20;
    const float height = groundFloor + floorHeight * static_cast<float>(storeys - 1) + 6;
    const float roofHeight = 30 - 4 * t;

    WallPattern pattern;
    pattern.base = wall;
    pattern.texture = level % 3 == 2 ? WallTexture::Siding : WallTexture::Plain;
    pattern.windowWidth = 9;
    pattern.windowHeight = 12;
    pattern.floorHeight = floorHeight;
    pattern.groundFloor = groundFloor;
    pattern.frame = trim;
    pattern.glass = Rgba::Hex(0x86C5EA);
    pattern.litChance = 0.18f;
    pattern.seed = static_cast<std::uint32_t>(level);
    pattern.sideMargin = 4;

    p.Shadow(0, 0, std::max(a, b) * 1.25f);
    const bool wing = level >= 7;
    // With a wing the main block ends at a quarter of a and the wing fills the rest up to a;
    // without one the main block takes the full width.
    const float split = wing ? a * 0.25f : a;
    const Block main{-a, -b, split, b, 0, height};
    if (wing) {
        // The wing stands behind the main block along u, so it is painted first.
        const float wingHeight = height - floorHeight;
        const Block side{split, -b, a, b * 0.15f, 0, wingHeight};
        // Only the right wall gets fitted windows. The wing's left wall lies against the taller
        // main block and is hidden by it.
        WallPattern wingPattern = Kit::Windows(p, side, false, pattern, 22);
        wingPattern.groundWindows = false;
        p.Box(side, pattern, wingPattern, wall.Scaled(0.97f));
        p.GableRoof(side, roofHeight * 0.8f, roof.Scaled(0.95f), wall, false);
        Kit::Door(p, side, false, p.WallLength(side, false) * 0.5f, 10, 18, roof.Darker(0.25f));
    }
    WallPattern rightPattern = Kit::Windows(p, main, false, pattern, 22);
    // The right wall shows ground windows when the door has moved to the wing, or when there is a
    // single storey and the wall would otherwise have no windows.
    rightPattern.groundWindows = wing || storeys == 1;
    p.Box(main, Kit::Windows(p, main, true, pattern, 22), rightPattern, wall);
    if (level % 2 == 1) {
        p.GableRoof(main, roofHeight, roof, wall, true);
    } else {
        p.HipRoof(main, roofHeight, roof, 0.35f);
    }
    if (level >= 2) {
        Kit::Chimney(p, -a * 0.45f, b * 0.35f, 0.03f, height + roofHeight * 0.4f, height + roofHeight + 6,
                     Rgba::Hex(0xB9573F), level >= 9);
    }
    if (!wing) {
        Kit::Door(p, main, false, p.WallLength(main, false) * 0.5f, 10, 18, roof.Darker(0.25f));
    }
    if (level >= 13) {
        // A round corner tower with a pointed cap for the grandest houses.
        const float r = 0.075f + 0.01f * static_cast<float>(level - 13);
        // The centre lies a little inside the corner nearest the viewer, so the tower bulges out
        // of both visible walls and must be painted after them.
        const float tu = -a + r * 0.6f, tv = -b + r * 0.6f;
        const float th = height + 12;
        p.Prism(Canvas::EllipsePoints(tu, tv, r, r, 28), 0, th, wall.Lighter(0.1f), wall, false);
        const Vec2 top = p.Project({tu, tv, th});
        // Turns the radius into half the tower's width on the canvas: 0.075 at level 13 gives
        // about 13.6.
        const float rx = r * 128.0f * 1.414f;
        std::vector<Vec2> cone{{top.x - rx - 2, top.y}, {top.x, top.y - 40}, {top.x + rx + 2, top.y}};
        for (int i = 1; i < 12; ++i) {
            // The cap starts as left edge, tip and right edge. These eleven points then return
            // from right to left along the lower half of a flat ellipse, which gives the cone its
            // round rim.
            const float ang = 3.14159265f * static_cast<float>(i) / 12.0f;
            cone.push_back({top.x + (rx + 2) * std::cos(ang), top.y + (rx + 2) * 0.5f * std::sin(ang)});
        }
        p.Target().FillPolygon(cone, [&](float x, float) {
            // Brightness falls from 1.15 at the left edge to 0.8 at the right, so the flat polygon
            // looks round.
            return roof.Scaled(0.8f + 0.35f * std::clamp((top.x + rx - x) / (2 * rx), 0.0f, 1.0f));
        });
        p.Target().StrokePolyline(cone, p.outlineWidth, p.outline, true);
        for (int f = 0; f < storeys; ++f) {
            // One window per storey, each floorHeight above the last: about 15.8, 35.8, 55.8 and
            // so on.
            const Vec2 w = p.Project({tu - r * 0.2f, tv - r * 1.0f, groundFloor * 0.35f + floorHeight * f + 6});
            p.Target().FillRoundRect(w.x - 3, w.y - 6, 6, 10, 3, trim);
            p.Target().FillRoundRect(w.x - 2, w.y - 5, 4, 8, 2, pattern.glass);
        }
        if (level >= 16) {
            const Vec2 tip{top.x, top.y - 40};
            p.Target().StrokeLine(tip, {tip.x, tip.y - 16}, 1.6f, p.outline);
            p.Target().FillPolygon({{tip.x, tip.y - 16}, {tip.x + 13, tip.y - 12}, {tip.x, tip.y - 8}},
                                   Rgba::Hex(0xE84A5F));
        }
    }
    // The bushes stand outside the walls and are painted last so that they overlap the house.
    if (level >= 4) {
        Kit::Bush(p, a + 0.06f, -b + 0.02f, 7 + 3 * t, Rgba::Hex(0x6DBE5A));
    }
    if (level >= 10) {
        Kit::Bush(p, -a - 0.05f, -b * 0.2f, 8 + 3 * t, Rgba::Hex(0x4FAE5C));
    }
}

}  // namespace AssetGen
