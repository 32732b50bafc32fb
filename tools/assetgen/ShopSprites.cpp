/*
 * Paints the shop's tab tiles, item card and pictures, and queues them as sprite jobs under
 * sprites/ui/Shop. Flat pictures are stacks of polygons in fixed coordinates for a 256 px square,
 * while the collection pictures go through IsoPainter and DrawBuilding. Later shapes cover earlier
 * ones, so shadows come first and highlights last. Painters that need a colour or a style are
 * wrapped in lambdas that carry it.
 */
#include "tools/assetgen/BuildingStyles.h"
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Glyph.h"
#include "tools/assetgen/IsoPainter.h"
#include "tools/assetgen/SpriteJob.h"

#include <string>

namespace AssetGen {

namespace {

using Glyph::Ink;

// A tab of the shop's chooser: a raised square tile in the tab's colour with a lighter inner face; corners stay
// nine-slice safe at a border of 48.
void TabTile(Canvas& c, Rgba colour) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillRoundRect(2, 8, w - 4, h - 10, 40, Ink);
    // The dark layer ends at h - 6 and the brighter one above it at h - 16, which leaves a 10 px
    // lip at the bottom that makes the tile look raised.
    c.FillRoundRect(6, 12, w - 12, h - 18, 36, colour.Scaled(0.68f));
    c.FillRoundRect(6, 6, w - 12, h - 22, 36, [&](float, float y) { return colour.Scaled(1.1f - 0.22f * y / h); });
    // Sideways the left corner ends at 22 + 26 = 48, right at the border, so a larger inset or
    // radius would push the curve into the stretched middle.
    c.FillRoundRect(22, 22, w - 44, h - 58, 26,
                    [&](float, float y) { return colour.Lighter(0.55f).Mix(colour.Lighter(0.3f), y / h); });
    c.FillRoundRect(30, 14, w - 60, 16, 8, Rgba::Hex(0xFFFFFF, 0.35f));
}

// The card of one good: a warm light face on a dark rim. Border 44.
void ItemFrame(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The rim shows 2 px at the top, 4 px at the sides and 6 px at the bottom, giving the card
    // some weight. Both corner curves end 32 px from the side, inside the border.
    c.FillRoundRect(2, 4, w - 4, h - 6, 30, Ink);
    c.FillRoundRect(6, 6, w - 12, h - 14, 26,
                    [&](float, float y) { return Rgba::Hex(0xFFFBF2).Mix(Rgba::Hex(0xF1E3C8), y / h); });
}

// A few cut gems heaped together, the largest in front.
void GemPile(Canvas& c) {
    const struct {
        float x, y, s;
        Rgba light, mid, dark;
    } gems[] = {
        {70, 120, 0.75f, Rgba::Hex(0xF7A8E0), Rgba::Hex(0xD45BB8), Rgba::Hex(0x9E3A8A)},
        {186, 116, 0.75f, Rgba::Hex(0xB8F59B), Rgba::Hex(0x5CCB5F), Rgba::Hex(0x3A8E44)},
        {128, 150, 1.0f, Rgba::Hex(0x9BF0F8), Rgba::Hex(0x41CDE6), Rgba::Hex(0x1B86B0)},
    };
    c.SoftEllipse(128, 226, 110, 22, Rgba::Hex(0x000000, 0.25f));
    // Painted in list order, so the large gem has to stay last to lie in front.
    for (const auto& gem : gems) {
        // Maps a gem drawn around (64, 64) to its place and size in the heap. For the large gem
        // the scale is 1.3, so the tip (64, 116) lands at (128, 150 + 52 * 1.3) = (128, 217.6).
        auto at = [&](float x, float y) {
            return Vec2{gem.x + (x - 64) * gem.s * 1.3f, gem.y + (y - 64) * gem.s * 1.3f};
        };
        // The whole outline is filled first and the facets go on top. The two small triangles
        // beside the light crown get no facet and keep this middle tone.
        Glyph::Shape(c, {at(30, 30), at(98, 30), at(120, 54), at(64, 116), at(8, 54)}, gem.mid, 6, false);
        c.FillPolygon({at(30, 30), at(98, 30), at(84, 54), at(44, 54)}, gem.light);
        c.FillPolygon({at(8, 54), at(44, 54), at(64, 116)}, gem.mid.Scaled(0.85f));
        c.FillPolygon({at(84, 54), at(120, 54), at(64, 116)}, gem.dark);
        c.FillPolygon({at(44, 54), at(84, 54), at(64, 116)}, gem.mid);
    }
    c.FillPolygon(Glyph::Star(100, 118, 14, 4, 4), Rgba::Hex(0xFFFFFF));
    c.FillPolygon(Glyph::Star(200, 86, 10, 3, 4), Rgba::Hex(0xFFFFFF));
}

// A wrapped present: the boosters are the shop's little helpers.
void GiftBox(Canvas& c) {
    c.SoftEllipse(128, 226, 100, 20, Rgba::Hex(0x000000, 0.25f));
    Glyph::Shape(c, {{44, 110}, {212, 110}, {212, 222}, {44, 222}}, Rgba::Hex(0xA66CF0), 7);
    // The lid is wider than the body and overlaps its top by 8 px, so it must follow it.
    Glyph::Shape(c, {{30, 78}, {226, 78}, {226, 118}, {30, 118}}, Rgba::Hex(0xC08CFF), 7);
    c.FillPolygon({{112, 80}, {144, 80}, {144, 220}, {112, 220}}, Rgba::Hex(0xFFC93C));
    // The brighter piece covers just the lid's part of the ribbon, so the band seems to step down
    // at the lid's edge.
    c.FillPolygon({{112, 80}, {144, 80}, {144, 116}, {112, 116}}, Rgba::Hex(0xFFE27A));
    Glyph::Shape(c, {{128, 80}, {76, 34}, {60, 58}, {96, 80}}, Rgba::Hex(0xFFC93C), 6);
    Glyph::Shape(c, {{128, 80}, {180, 34}, {196, 58}, {160, 80}}, Rgba::Hex(0xFFC93C), 6);
    // Drawn last to hide where the two loops of the bow meet.
    Glyph::Circle(c, 128, 78, 16, Rgba::Hex(0xFF9838), 6);
}

// A calendar leaf with a crossed-out video: one day without ads.
void NoAdsDay(Canvas& c) {
    c.SoftEllipse(128, 232, 96, 16, Rgba::Hex(0x000000, 0.22f));
    Glyph::Shape(c, Canvas::RoundRectPoints(36, 44, 184, 180, 22), Rgba::Hex(0xFFFFFF), 7, false);
    c.FillRoundRect(40, 48, 176, 48, 18, Rgba::Hex(0xF0524F));
    // Squares off the lower corners of the red header, which the rounded rectangle above would
    // leave curved against the white leaf.
    c.FillPolygon({{40, 80}, {216, 80}, {216, 96}, {40, 96}}, Rgba::Hex(0xF0524F));
    for (const float x : {78.0f, 178.0f})
        Glyph::Shape(c, Canvas::RoundRectPoints(x - 8, 28, 16, 40, 8), Rgba::Hex(0xA7B0C0), 5);
    Glyph::Shape(c, Canvas::RoundRectPoints(78, 124, 84, 64, 12), Rgba::Hex(0x4AA3F0), 6);
    Glyph::Shape(c, {{162, 140}, {186, 126}, {186, 186}, {162, 172}}, Rgba::Hex(0x4AA3F0), 6);
    // The same line twice: 22 px of ink under 12 px of red leaves a 5 px dark edge on both sides.
    c.StrokeLine({70, 206}, {194, 112}, 22, Ink);
    c.StrokeLine({70, 206}, {194, 112}, 12, Rgba::Hex(0xF0524F));
}

// Buildings of one collection on a small green plot, the tallest at the back: its look at a glance.
void CollectionPlot(Canvas& c, CollectionStyle style) {
    c.SoftEllipse(128, 214, 118, 30, Rgba::Hex(0x000000, 0.22f));
    IsoPainter ground(c, 128, 176, 232);
    const Rgba grass = Rgba::Hex(0x8ED07A);
    ground.Box({-0.5f, -0.5f, 0.5f, 0.5f, -10, 0}, grass.Darker(0.25f), grass);
    // Positions are canvas pixels, sorted by y so that nearer buildings cover those behind.
    const struct {
        float x, y;
        int level;
    } houses[] = {{128, 150, 7}, {84, 172, 4}, {172, 172, 5}, {128, 196, 2}};
    for (const auto& house : houses) {
        // DrawBuilding receives no position, so each building gets a painter of its own centred on
        // its spot. The tile width of 104 against the plot's 232 lets four fit.
        IsoPainter painter(c, house.x, house.y, 104);
        DrawBuilding(painter, style, house.level);
    }
}

}  // namespace

void AddShopSprites(std::vector<AssetJob>& jobs) {
    const std::pair<const char*, Rgba> tabs[] = {{"Collection", Rgba::Hex(0x4AA3F0)},
                                                 {"Gems", Rgba::Hex(0x3DC6D8)},
                                                 {"Boosters", Rgba::Hex(0xA66CF0)},
                                                 {"NoAds", Rgba::Hex(0xFF9838)}};
    for (const auto& [name, colour] : tabs) {
        // C++17 lambdas cannot capture a structured binding, hence the named copy. It is captured
        // by value because the job outlives this loop.
        const Rgba fill = colour;
        jobs.push_back(SpriteJob(std::string("Shop.Tab.") + name, std::string("sprites/ui/Shop/Tab/") + name + ".png",
                                 256, 256, [fill](Canvas& c) { TabTile(c, fill); }));
    }
    jobs.push_back(SpriteJob("Shop.ItemFrame", "sprites/ui/Shop/ItemFrame.png", 384, 160, ItemFrame));
    jobs.push_back(SpriteJob("Shop.GemPile", "sprites/ui/Shop/GemPile.png", 256, 256, GemPile));
    jobs.push_back(SpriteJob("Shop.Boosters", "sprites/ui/Shop/Boosters.png", 256, 256, GiftBox));
    jobs.push_back(SpriteJob("Shop.NoAdsDay", "sprites/ui/Shop/NoAdsDay.png", 256, 256, NoAdsDay));
    jobs.push_back(SpriteJob("Shop.Collections", "sprites/ui/Shop/Collections.png", 256, 256,
                             [](Canvas& c) { CollectionPlot(c, CollectionStyle::Default); }));
    for (CollectionStyle style : AllStyles) {
        // The default style is already queued above as Shop.Collections.
        if (style == CollectionStyle::Default) continue;
        // The name goes into both the job's name and its path, so two styles must not share one.
        const std::string name(StyleName(style));
        jobs.push_back(SpriteJob("Shop.Collection." + name, "sprites/ui/Shop/Collection/" + name + ".png", 256, 256,
                                 [style](Canvas& c) { CollectionPlot(c, style); }));
    }
}

}  // namespace AssetGen
